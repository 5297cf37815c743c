{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The application object under the LCL's unit name, Forms, with its message box and the
  members the sample's sites pass to it (compile_sites.sh). It shows nothing. }
unit Forms;

{$mode objfpc}{$H+}

interface

uses LCLType;

type
  TForm = class
  public
    Caption: string;
    Handle: HWND;
    Left, Top, Width, Height: Integer;
  end;

  TApplication = class
  public
    Title: string;
    ExeName: string;
    HelpFile: string;
    MainForm: TForm;
    function MessageBox(Text, Caption: PChar; Flags: Longint = MB_OK): Integer;
  end;

var
  Application: TApplication;

implementation

function TApplication.MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
begin
  Result := IDOK;
end;

initialization
  Application := TApplication.Create;

finalization
  Application.Free;

end.
