{ SPDX-License-Identifier: GPL-3.0-or-later
  SPDX-FileCopyrightText: 2026 The Quorvel developers }

{ The message box's flag and result constants under the LCL's unit name, LCLType, for the
  sample's sites (compile_sites.sh). }
unit LCLType;

{$mode objfpc}{$H+}

interface

type
  HWND = PtrUInt;

const
  {$I boxconstants.inc}

implementation

end.
