{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The modal results under the LCL's unit name, Controls, with Lazarus's values (8 is mrAll
  here, mrClose in Delphi), for the sample's sites (compile_sites.sh). }
unit Controls;

{$mode objfpc}{$H+}

interface

type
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

implementation

end.
