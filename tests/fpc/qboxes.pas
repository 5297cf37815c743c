{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The message-box declarations that generated calls compile against: the application
  object's MessageBox and the system's MessageBox, MessageBoxA and MessageBoxW, with the
  flag and result constants. Like MessageDlg in Dialogs, each shows nothing: it writes
  what it was called with, one line per call, and returns Dialogs.Answer. }
unit QBoxes;

{$mode delphi}{$H+}

interface

const
  {$I boxconstants.inc}

type
  HWND = PtrUInt;

  { Stands for the application object; only its message box is here. }
  TQuorvelApplication = class
  public
    function MessageBox(Text, Caption: PChar; Flags: Longint = MB_OK): Integer;
  end;

var
  Application: TQuorvelApplication;

{ Each writes "<call> box <form> <handle> <flags> <caption> <text>" and returns
  Dialogs.Answer: the form is application, api, ansi or wide, the handle 0 for the
  application's, the caption and the text their bytes in hex (UTF-8 for the wide form;
  "" for an empty text or nil). }
function MessageBox(hWnd: HWND; Text, Caption: PChar; uType: Cardinal): Integer;
function MessageBoxA(hWnd: HWND; Text, Caption: PAnsiChar; uType: Cardinal): Integer;
function MessageBoxW(hWnd: HWND; Text, Caption: PWideChar; uType: Cardinal): Integer;

implementation

uses Dialogs;

function Hex(const Text: RawByteString): string;
var
  I: Integer;
begin
  Result := '"';
  for I := 1 to Length(Text) do
    Result := Result + HexStr(Ord(Text[I]), 2);
  Result := Result + '"';
end;

function Report(const Form: string; Handle: HWND; Flags: Cardinal;
  const Caption, Text: RawByteString): Integer;
begin
  WriteLn(CallNumber, ' box ', Form, ' ', Handle, ' ', Flags, ' ', Hex(Caption), ' ', Hex(Text));
  Result := Answer;
  Answer := mrNone;
end;

function Utf8Of(Text: PWideChar): RawByteString;
begin
  Result := UTF8Encode(UnicodeString(Text));
end;

function TQuorvelApplication.MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
begin
  Result := Report('application', 0, Cardinal(Flags), RawByteString(Caption),
    RawByteString(Text));
end;

function MessageBox(hWnd: HWND; Text, Caption: PChar; uType: Cardinal): Integer;
begin
  Result := Report('api', hWnd, uType, RawByteString(Caption), RawByteString(Text));
end;

function MessageBoxA(hWnd: HWND; Text, Caption: PAnsiChar; uType: Cardinal): Integer;
begin
  Result := Report('ansi', hWnd, uType, RawByteString(Caption), RawByteString(Text));
end;

function MessageBoxW(hWnd: HWND; Text, Caption: PWideChar; uType: Cardinal): Integer;
begin
  Result := Report('wide', hWnd, uType, Utf8Of(Caption), Utf8Of(Text));
end;

initialization
  Application := TQuorvelApplication.Create;

finalization
  Application.Free;

end.
