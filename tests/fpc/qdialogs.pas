{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The message-dialog declarations that generated calls compile against. MessageDlg
  shows nothing: it writes what it was called with, one line per call, so that the
  test can check what the compiled call really passes. }
unit QDialogs;

{$mode delphi}{$H+}

interface

type
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll,
    mbNoToAll, mbYesToAll, mbHelp);
  TMsgDlgButtons = set of TMsgDlgBtn;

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

var
  { Number of the generated text being run, written before each call's record. }
  CallNumber: Integer;

{ Writes "<call> <type> <buttons> <help context> <message bytes in hex>" and returns
  mrNone. The type is its ordinal, the buttons one bit per ordinal. }
function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;

implementation

function MessageDlg(const Msg: string; DlgType: TMsgDlgType;
  Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;
var
  Button: TMsgDlgBtn;
  Bits, I: Integer;
begin
  Bits := 0;
  for Button := Low(TMsgDlgBtn) to High(TMsgDlgBtn) do
    if Button in Buttons then
      Bits := Bits or (1 shl Ord(Button));
  Write(CallNumber, ' ', Ord(DlgType), ' ', Bits, ' ', HelpCtx, ' ');
  for I := 1 to Length(Msg) do
    Write(HexStr(Ord(Msg[I]), 2));
  WriteLn;
  Result := mrNone;
end;

end.
