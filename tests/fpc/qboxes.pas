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
  MB_OK = $00000000;
  MB_OKCANCEL = $00000001;
  MB_ABORTRETRYIGNORE = $00000002;
  MB_YESNOCANCEL = $00000003;
  MB_YESNO = $00000004;
  MB_RETRYCANCEL = $00000005;
  MB_CANCELTRYCONTINUE = $00000006;
  MB_HELP = $00004000;

  MB_ICONHAND = $00000010;
  MB_ICONERROR = MB_ICONHAND;
  MB_ICONSTOP = MB_ICONHAND;
  MB_ICONQUESTION = $00000020;
  MB_ICONEXCLAMATION = $00000030;
  MB_ICONWARNING = MB_ICONEXCLAMATION;
  MB_ICONASTERISK = $00000040;
  MB_ICONINFORMATION = MB_ICONASTERISK;

  MB_DEFBUTTON1 = $00000000;
  MB_DEFBUTTON2 = $00000100;
  MB_DEFBUTTON3 = $00000200;
  MB_DEFBUTTON4 = $00000300;

  MB_APPLMODAL = $00000000;
  MB_SYSTEMMODAL = $00001000;
  MB_TASKMODAL = $00002000;

  MB_SETFOREGROUND = $00010000;
  MB_TOPMOST = $00040000;
  MB_RIGHT = $00080000;
  MB_RTLREADING = $00100000;

  { The flags that no control of the page sets. }
  MB_USERICON = $00000080;
  MB_NOFOCUS = $00008000;
  MB_DEFAULT_DESKTOP_ONLY = $00020000;
  MB_SERVICE_NOTIFICATION = $00200000;

  IDOK = 1;
  IDCANCEL = 2;
  IDABORT = 3;
  IDRETRY = 4;
  IDIGNORE = 5;
  IDYES = 6;
  IDNO = 7;
  IDTRYAGAIN = 10;
  IDCONTINUE = 11;
  ID_YES = IDYES;
  ID_NO = IDNO;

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
