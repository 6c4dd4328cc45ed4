// SPDX-License-Identifier: GPL-3.0-or-later
#include "appsettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <optional>

namespace {

// Keeps the user's choices in one INI file, which each call opens afresh through settings(), so no
// value is cached here between calls and they may come in any order. For each choice a small
// reader turns the stored entry into a usable value or a default; the remembered functions return
// it, and the remember functions compare with it before they write. Where settings() gives none,
// reading yields the defaults and writing does nothing.
const QString zoomKey = QStringLiteral("window/zoom");
// The part before the slash becomes the section of the INI file. Changing a key abandons what
// users have stored under the old one.
const QString saveFolderKey = QStringLiteral("pictures/folder");
const QString saveTypeKey = QStringLiteral("pictures/type");
const QString placeKey = QStringLiteral("window/place");
const QString pageKey = QStringLiteral("window/page");
const QString trueColoursKey = QStringLiteral("view/trueColours");
constexpr int defaultZoomPercent = 100;
const QString animationSpeedKey = QStringLiteral("animation/speed");
// In degrees per second: at 10, a sweep of 90 degrees takes nine seconds.
constexpr int defaultAnimationSpeed = 10;

// The program's file, where QSettings("Talvin", "Talvin") keeps it, named
// here because a QSettings reads its files as it is made.
QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Talvin/Talvin.conf");
}

// Opening a FIFO waits for a writer, and a device may never end: a settings
// file that is not a regular one, or a link to one, is neither read nor
// written, and the program keeps its defaults.
std::optional<QSettings> settings()
{
    const QString file = settingsFile();
    const QFileInfo found(file);
    // A missing file passes, because the first write has to create it. QFileInfo follows links, so
    // a link whose target is gone counts as missing too.
    if (found.exists() && !found.isFile())
        return std::nullopt;
    // Built in place because a QSettings can be neither copied nor moved.
    return std::optional<QSettings>(std::in_place, file, QSettings::IniFormat);
}

int zoomIn(const QSettings &remembered)
{
    bool isNumber = false;
    const int percent = remembered.value(zoomKey, defaultZoomPercent).toInt(&isNumber);
    // The flag is needed because toInt gives 0 on failure, which would pass for a stored 0. An
    // entry "150" gives 150 and "large" gives 100. Only the form is checked here, not the range.
    return isNumber ? percent : defaultZoomPercent;
}

int animationSpeedIn(const QSettings &remembered)
{
    bool isNumber = false;
    const int speed = remembered.value(animationSpeedKey, defaultAnimationSpeed).toInt(&isNumber);
    return isNumber ? speed : defaultAnimationSpeed;
}

std::optional<QRect> placeOf(const QSettings &remembered)
{
    const QVariant value = remembered.value(placeKey);
    // QSettings writes a rectangle as "@Rect(10 20 800 600)" and reads that back as a QRect; other
    // text stays a string and an absent entry has no type, so both are turned down. A width or
    // height of zero or less is turned down as well.
    if (value.typeId() != QMetaType::QRect || value.toRect().isEmpty())
        return std::nullopt;
    return value.toRect();
}

int pageIn(const QSettings &remembered)
{
    bool isNumber = false;
    const int index = remembered.value(pageKey, 0).toInt(&isNumber);
    // The number of pages is not known here, so an index beyond the last page is returned as it
    // was stored.
    return isNumber ? index : 0;
}

// Anything but the words QSettings writes for a bool is the default.
bool trueColoursIn(const QSettings &remembered)
{
    return remembered.value(trueColoursKey).toString() == QLatin1String("true");
}

pictures::SaveDialogPlace placeIn(const QSettings &remembered)
{
    // An absent entry becomes an empty string.
    return {remembered.value(saveFolderKey).toString(), remembered.value(saveTypeKey).toString()};
}

}

int rememberedZoomPercent()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? zoomIn(*remembered) : defaultZoomPercent;
}

// A value is written only where it differs from what a run would read: a
// run that changed nothing leaves the file as it was, its comments and all,
// and a file Qt cannot read is not replaced by what Qt made of it.
void rememberZoomPercent(int percent)
{
    std::optional<QSettings> remembered = settings();
    // With no entry, 100 equals the default and nothing is written. Once 150 is stored, going back
    // to 100 writes 100; the entry is not removed.
    if (remembered && zoomIn(*remembered) != percent)
        remembered->setValue(zoomKey, percent);
}

pictures::SaveDialogPlace rememberedSavePlace()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? placeIn(*remembered) : pictures::SaveDialogPlace{};
}

void rememberSavePlace(const pictures::SaveDialogPlace &place)
{
    std::optional<QSettings> remembered = settings();
    if (!remembered)
        return;
    // The two halves are compared separately: a new folder with the same type changes one entry
    // only.
    const pictures::SaveDialogPlace was = placeIn(*remembered);
    if (was.folder != place.folder)
        remembered->setValue(saveFolderKey, place.folder);
    if (was.extension != place.extension)
        remembered->setValue(saveTypeKey, place.extension);
}

namespace {

const QString captionKey = QStringLiteral("pictures/caption");

// Only "false", "0" or nothing turns it off.
bool captionIn(const QSettings &remembered)
{
    return remembered.value(captionKey, true).toBool();
}

}

bool rememberedPictureCaption()
{
    const std::optional<QSettings> remembered = settings();
    // The fallback must match the default inside captionIn, or an unusable file would behave
    // differently from an empty one.
    return remembered ? captionIn(*remembered) : true;
}

void rememberPictureCaption(bool shown)
{
    std::optional<QSettings> remembered = settings();
    if (remembered && captionIn(*remembered) != shown)
        remembered->setValue(captionKey, shown);
}

namespace {

const QString recentSetupsKey = QStringLiteral("setups/recent");
constexpr qsizetype recentSetupCount = 5;

QStringList recentIn(const QSettings &remembered)
{
    // Cut on reading too, so a file edited by hand to hold more still gives five. A lone string is
    // read as a list of one, and an absent entry as an empty list.
    return remembered.value(recentSetupsKey).toStringList().mid(0, recentSetupCount);
}

// The change works on a copy, so that the list before it remains for the comparison that decides
// whether to write.
void changeRecent(const std::function<void(QStringList &)> &change)
{
    std::optional<QSettings> remembered = settings();
    if (!remembered)
        return;
    const QStringList was = recentIn(*remembered);
    QStringList recent = was;
    change(recent);
    // A prepend can make six entries; the cut drops the oldest. Opening F on A B C D E leaves F A
    // B C D.
    recent = recent.mid(0, recentSetupCount);
    if (recent != was)
        remembered->setValue(recentSetupsKey, recent);
}

}

QStringList recentSetups()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? recentIn(*remembered) : QStringList{};
}

void rememberRecentSetup(const QString &fileName)
{
    // Made absolute so that the entry still holds when the program is next started from another
    // folder, and so that equal paths compare equal. Links are not resolved: one file reached by
    // two paths makes two entries.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    changeRecent([&path](QStringList &recent) {
        // Removal comes first, or it would take out the new entry as well. Opening C on A B C
        // gives C A B; opening A again changes nothing, and nothing is written.
        recent.removeAll(path);
        recent.prepend(path);
    });
}

void forgetRecentSetup(const QString &fileName)
{
    // Works for a file that has since been deleted, since an absolute path is formed without
    // needing the file to exist.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    changeRecent([&path](QStringList &recent) { recent.removeAll(path); });
}

int rememberedAnimationSpeed()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? animationSpeedIn(*remembered) : defaultAnimationSpeed;
}

void rememberAnimationSpeed(int degreesPerSecond)
{
    std::optional<QSettings> remembered = settings();
    if (remembered && animationSpeedIn(*remembered) != degreesPerSecond)
        remembered->setValue(animationSpeedKey, degreesPerSecond);
}

bool rememberedTrueColours()
{
    const std::optional<QSettings> remembered = settings();
    return remembered && trueColoursIn(*remembered);
}

void rememberTrueColours(bool shown)
{
    std::optional<QSettings> remembered = settings();
    if (remembered && trueColoursIn(*remembered) != shown)
        remembered->setValue(trueColoursKey, shown);
}

std::optional<QRect> rememberedWindowPlace()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? placeOf(*remembered) : std::nullopt;
}

void rememberWindowPlace(const QRect &place)
{
    std::optional<QSettings> remembered = settings();
    // No stored place differs from every rectangle, so the first one is written without a separate
    // test.
    if (remembered && placeOf(*remembered) != place)
        remembered->setValue(placeKey, place);
}

int rememberedPage()
{
    const std::optional<QSettings> remembered = settings();
    return remembered ? pageIn(*remembered) : 0;
}

void rememberPage(int index)
{
    std::optional<QSettings> remembered = settings();
    if (remembered && pageIn(*remembered) != index)
        remembered->setValue(pageKey, index);
}
