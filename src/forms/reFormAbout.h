// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The About window: the program's name, version, author and licence over a grey gradient.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;

namespace Ui {
class TFormAbout;
}

namespace quorvel {

// Everything the window shows comes from its stored layout: the background picture Image1
// and the labels LabelSoftwareName, LabelVersion, LabelAuthor and LabelLicence.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // A dialog frame of fixed size with only a close button, centred on the desktop when
    // shown; closed by that button or the system's close command only.
    explicit TFormAbout(QWidget* owner = nullptr);
    ~TFormAbout() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TFormAbout> ui;
};

} // namespace quorvel
