{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The system's message box as Delphi's Windows (Winapi.Windows) declares it, with the flag
  and result constants, for the sample's sites (compile_sites.sh). It shows nothing. }
unit Windows;

{$mode delphi}{$H+}

interface

type
  HWND = PtrUInt;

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

  { Flags that no control of the page sets. }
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

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: Cardinal): Integer;
function MessageBoxA(hWnd: HWND; lpText, lpCaption: PAnsiChar; uType: Cardinal): Integer;
function MessageBoxW(hWnd: HWND; lpText, lpCaption: PWideChar; uType: Cardinal): Integer;

implementation

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: Cardinal): Integer;
begin
  Result := IDOK;
end;

function MessageBoxA(hWnd: HWND; lpText, lpCaption: PAnsiChar; uType: Cardinal): Integer;
begin
  Result := IDOK;
end;

function MessageBoxW(hWnd: HWND; lpText, lpCaption: PWideChar; uType: Cardinal): Integer;
begin
  Result := IDOK;
end;

end.
