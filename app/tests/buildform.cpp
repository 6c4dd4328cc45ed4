// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "app/startup.h"

#include "widgets/tapplication.h"

#include <QAction>

// Builds the main window for tests, preparing the application once per process through a static,
// however many windows follow.
std::unique_ptr<TForm1> buildForm()
{
    static const bool prepared = (prepareApplication(widgets::TApplication::instance()), true);
    Q_UNUSED(prepared);
    return std::make_unique<TForm1>();
}

std::unique_ptr<TForm1> buildFormWithChart()
{
    std::unique_ptr<TForm1> form = buildForm();
    form->ensurePageMade(form->TabSheet2);
    return form;
}

void showPictureCaptions(TForm1 &form, bool shown)
{
    auto *entry = form.findChild<QAction *>(QStringLiteral("pictureCaptionAction"));
    Q_ASSERT(entry);
    // Setting the state the entry already has emits no toggled signal.
    entry->setChecked(shown);
}
