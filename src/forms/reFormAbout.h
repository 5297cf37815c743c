// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The About window: the program's name, version, author and licence over a grey gradient.
#pragma once

#include "ui_reFormAbout.h"

#include <QDialog>

class QKeyEvent;

namespace quorvel {

// The controls are members under their layout names (Ui::TFormAbout): Image1,
// LabelSoftwareName, LabelVersion, LabelAuthor, LabelLicence.
class TFormAbout : public QDialog, public Ui::TFormAbout {
    Q_OBJECT
public:
    // A dialog frame of fixed size with only a close button, centred on the desktop when
    // shown; closed by that button or the system's close command only.
    explicit TFormAbout(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvel
