{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The system's message box under the LCL's unit name, LCLIntf, for the sample's sites
  (compile_sites.sh). It shows nothing. }
unit LCLIntf;

{$mode objfpc}{$H+}

interface

uses LCLType;

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: Cardinal): Integer;

implementation

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: Cardinal): Integer;
begin
  Result := IDOK;
end;

end.
