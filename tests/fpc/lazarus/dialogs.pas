{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ A Lazarus-like Dialogs for the question dialog's calls: QuestionDlg with both its help
  forms, as the LCL declares them. It shows nothing: it writes what it was called with, one
  line per call (the caption, the message, the dialog type's ordinal, the buttons' list
  element by element, the help), and returns Answer. }
unit Dialogs;

{$mode objfpc}{$H+}

interface

type
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TModalResult = Longint;

const
  mrNone = 0;
  mrOk = 1;
  mrCancel = 2;
  mrAbort = 3;
  mrRetry = 4;
  mrIgnore = 5;
  mrYes = 6;
  mrNo = 7;
  mrAll = 8;
  mrNoToAll = 9;
  mrYesToAll = 10;
  mrClose = 11;

var
  Answer: TModalResult = mrNone;

function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
            Buttons: array of const; HelpCtx: Longint): TModalResult; overload;
function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
            Buttons: array of const; const HelpKeyword: string): TModalResult; overload;

implementation

function Listed(const Buttons: array of const): string;
var
  i: Integer;
  s: string;
begin
  Result := '';
  for i := Low(Buttons) to High(Buttons) do
  begin
    case Buttons[i].VType of
      vtInteger: Str(Buttons[i].VInteger, s);
      vtAnsiString: s := '"' + AnsiString(Buttons[i].VAnsiString) + '"';
      vtString: s := '"' + Buttons[i].VString^ + '"';
      vtChar: s := '"' + Buttons[i].VChar + '"';
      vtUnicodeString: s := '"' + string(UnicodeString(Buttons[i].VUnicodeString)) + '"';
      vtWideChar: s := '"' + string(WideString(Buttons[i].VWideChar)) + '"';
    else
      s := '?';
    end;
    if i > Low(Buttons) then
      Result := Result + ',';
    Result := Result + s;
  end;
end;

function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
            Buttons: array of const; HelpCtx: Longint): TModalResult;
begin
  WriteLn(aCaption, '|', aMsg, '|', Ord(DlgType), '|', Listed(Buttons), '|', HelpCtx);
  Result := Answer;
end;

function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
            Buttons: array of const; const HelpKeyword: string): TModalResult;
begin
  WriteLn(aCaption, '|', aMsg, '|', Ord(DlgType), '|', Listed(Buttons), '|keyword ',
    HelpKeyword);
  Result := Answer;
end;

end.
