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
  {$I boxconstants.inc}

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
