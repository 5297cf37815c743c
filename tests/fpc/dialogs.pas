{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The message-dialog declarations that generated calls compile against, under the unit
  name that code qualifies them with (Dialogs.MessageDlg): the Delphi form,
  the form with a caption first and the forms with a default button last. MessageDlg
  shows nothing: it writes what it was called with, one line per call, so that the
  test can check what the compiled call really passes, and returns Answer, so that the
  test can check which branch of the code around the call runs. }
unit Dialogs;

{$mode delphi}{$H+}

interface

type
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll,
    mbNoToAll, mbYesToAll, mbHelp);
  TMsgDlgButtons = set of TMsgDlgBtn;

const
  mbYesNo = [mbYes, mbNo];
  mbYesNoCancel = [mbYes, mbNo, mbCancel];
  mbYesAllNoAll = [mbYes, mbYesToAll, mbNo, mbNoToAll];
  mbOKCancel = [mbOK, mbCancel];
  mbAbortRetryIgnore = [mbAbort, mbRetry, mbIgnore];
  mbAbortIgnore = [mbAbort, mbIgnore];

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

var
  { Number of the generated text being run, written before each call's record. }
  CallNumber: Integer;
  { What the next MessageDlg returns; mrNone after each call. }
  Answer: Integer;

{ Each writes "<call> <type> <buttons> <help context> <default button> <caption>
  <message>" and returns Answer. The type and the default button are their ordinals (-1
  for no default button), the buttons one bit per ordinal, the caption ("-" for none)
  and the message their bytes in hex ("" for an empty text). }
function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer; overload;
function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer; overload;
function MessageDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer; overload;
function MessageDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer; overload;

{ MessageDlg's variants, as Delphi declares them, written as MessageDlg is: a title as the
  caption; the position, the help file and the buttons' own captions are not written. }
function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer): Integer; overload;
function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  DefaultButton: TMsgDlgBtn): Integer; overload;
function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  const HelpFileName: string): Integer; overload;
function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  const HelpFileName: string; DefaultButton: TMsgDlgBtn): Integer; overload;
function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer; overload;
function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer; overload;
function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn;
  CustomButtonCaptions: array of string): Integer; overload;
function TaskMessageDlgPos(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer): Integer; overload;
function TaskMessageDlgPos(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  DefaultButton: TMsgDlgBtn): Integer; overload;
function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn;
  CustomButtonCaptions: array of string): Integer; overload;

{ Each writes "<call> show <form> <x> <y> <message>": the form plain, fmt or pos, the
  position (0 0 but for pos) and the message shown (formatted for fmt) in hex. }
procedure ShowMessage(const Msg: string);
procedure ShowMessageFmt(const Msg: string; Params: array of const);
procedure ShowMessagePos(const Msg: string; X, Y: Integer);

{ Writes "<call> reached <Where>": the code around a call marks the way it took. }
procedure Reached(const Where: string);

{ The input dialogs. Each writes "<call> input <form> <caption> <prompts> <value>": the
  form (box, password, query, masked, prompts), the caption and each prompt in hex (the
  prompts joined by ','), and the default, the variable's value on entry or, for the masked
  form, the mask (0 or 1) and that value; "-" for none. OK is pressed when Answer is mrOk:
  then the text typed is Typed (each value of the prompts' form Typed and its number), and
  the close query, where given, may keep the dialog open, which counts as Cancel. }
type
  TInputCloseQueryEvent = procedure(Sender: TObject; const AValues: array of string;
    var ACanClose: Boolean) of object;

var
  Typed: string;

function InputBox(const ACaption, APrompt, ADefault: string): string;
function PasswordBox(const ACaption, APrompt: string): string;
function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean; overload;
function InputQuery(const ACaption, APrompt: string; MaskInput: Boolean;
  var Value: string): Boolean; overload;
function InputQuery(const ACaption: string; const APrompts: array of string;
  var AValues: array of string; ACloseEvent: TInputCloseQueryEvent = nil): Boolean; overload;

implementation

uses SysUtils;

function Hex(const Text: string): string;
var
  I: Integer;
begin
  Result := '"';
  for I := 1 to Length(Text) do
    Result := Result + HexStr(Ord(Text[I]), 2);
  Result := Result + '"';
end;

function Report(HasCaption: Boolean; const Caption, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: Integer): Integer;
var
  Button: TMsgDlgBtn;
  Bits: Integer;
begin
  Bits := 0;
  for Button := Low(TMsgDlgBtn) to High(TMsgDlgBtn) do
    if Button in Buttons then
      Bits := Bits or (1 shl Ord(Button));
  Write(CallNumber, ' ', Ord(DlgType), ' ', Bits, ' ', HelpCtx, ' ', DefaultButton, ' ');
  if HasCaption then
    Write(Hex(Caption))
  else
    Write('-');
  WriteLn(' ', Hex(Msg));
  Result := Answer;
  Answer := mrNone;
end;

function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, -1);
end;

function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function MessageDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;
begin
  Result := Report(True, aCaption, aMsg, DlgType, Buttons, HelpCtx, -1);
end;

function MessageDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(True, aCaption, aMsg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, -1);
end;

function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  const HelpFileName: string): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, -1);
end;

function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  const HelpFileName: string; DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;
begin
  Result := Report(True, Title, Msg, DlgType, Buttons, HelpCtx, -1);
end;

function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(True, Title, Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function TaskMessageDlg(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn;
  CustomButtonCaptions: array of string): Integer;
begin
  Result := Report(True, Title, Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function TaskMessageDlgPos(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer): Integer;
begin
  Result := Report(True, Title, Msg, DlgType, Buttons, HelpCtx, -1);
end;

function TaskMessageDlgPos(const Title, Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer;
  DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Report(True, Title, Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint; DefaultButton: TMsgDlgBtn;
  CustomButtonCaptions: array of string): Integer;
begin
  Result := Report(False, '', Msg, DlgType, Buttons, HelpCtx, Ord(DefaultButton));
end;

procedure Show(const Form: string; X, Y: Integer; const Msg: string);
begin
  WriteLn(CallNumber, ' show ', Form, ' ', X, ' ', Y, ' ', Hex(Msg));
end;

procedure ShowMessage(const Msg: string);
begin
  Show('plain', 0, 0, Msg);
end;

procedure ShowMessageFmt(const Msg: string; Params: array of const);
begin
  Show('fmt', 0, 0, Format(Msg, Params));
end;

procedure ShowMessagePos(const Msg: string; X, Y: Integer);
begin
  Show('pos', X, Y, Msg);
end;

procedure Reached(const Where: string);
begin
  WriteLn(CallNumber, ' reached ', Where);
end;

function InputReport(const Form, Caption, Prompts, Value: string): Boolean;
begin
  WriteLn(CallNumber, ' input ', Form, ' ', Hex(Caption), ' ', Prompts, ' ', Value);
  Result := Answer = mrOk;
  Answer := mrNone;
end;

function InputBox(const ACaption, APrompt, ADefault: string): string;
begin
  Result := ADefault;
  if InputReport('box', ACaption, Hex(APrompt), Hex(ADefault)) then
    Result := Typed;
end;

function PasswordBox(const ACaption, APrompt: string): string;
begin
  Result := '';
  if InputReport('password', ACaption, Hex(APrompt), '-') then
    Result := Typed;
end;

function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean;
begin
  Result := InputReport('query', ACaption, Hex(APrompt), Hex(Value));
  if Result then
    Value := Typed;
end;

function InputQuery(const ACaption, APrompt: string; MaskInput: Boolean;
  var Value: string): Boolean;
begin
  Result := InputReport('masked', ACaption, Hex(APrompt), IntToStr(Ord(MaskInput)) + ' ' +
    Hex(Value));
  if Result then
    Value := Typed;
end;

function InputQuery(const ACaption: string; const APrompts: array of string;
  var AValues: array of string; ACloseEvent: TInputCloseQueryEvent): Boolean;
var
  I: Integer;
  Prompts: string;
  CanClose: Boolean;
begin
  Prompts := '';
  for I := 0 to High(APrompts) do
  begin
    if I > 0 then
      Prompts := Prompts + ',';
    Prompts := Prompts + Hex(APrompts[I]);
  end;
  Result := InputReport('prompts', ACaption, Prompts, '-');
  if not Result then
    Exit;
  for I := 0 to High(AValues) do
    AValues[I] := Typed + IntToStr(I);
  if Assigned(ACloseEvent) then
  begin
    CanClose := True;
    ACloseEvent(nil, AValues, CanClose);
    Result := CanClose;
  end;
end;

end.
