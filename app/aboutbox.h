// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The program's name, version, purpose, licence, maker's page and the Qt it
// runs on, in a modal box.
void showAboutBox(QWidget *parent);
