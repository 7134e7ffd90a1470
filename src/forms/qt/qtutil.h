#pragma once
// Conversions between the windows' units and Qt's; only code under qt/ sees this.
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QPainter>
#include <QRectF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "forms/hittest.h"
#include "forms/picture.h"
#include "forms/services.h"
#include "forms/units.h"

namespace forms::qt {

inline double Px(Twips t) { return double(t) / kTwipsPerPixel; }
inline int PxI(Twips t) { return int(std::lround(double(t) / kTwipsPerPixel)); }
inline Twips ToTwips(double px) { return Twips(px * kTwipsPerPixel); }

QColor ToQColor(Color c);
// The face of the toolkit's own windows and bars: the standard scheme's
// button face, as the program's windows have it.
QPalette FacePalette();
QFont ToQFont(const Font& f);
QCursor CursorOf(MousePointer p, const Picture& icon = {});
inline QRectF PxRect(const RectT& r) { return {Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height)}; }
inline QPointF ModelPoint(QPointF px) { return {px.x() * kTwipsPerPixel, px.y() * kTwipsPerPixel}; }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

void DrawPicture(QPainter& p, const Picture& pic, const QRectF& target, bool stretch);

// The application of a program, which goes on when its last window closes
// (the program decides when it ends). The toolkit's own words in it (the
// save dialog, the text boxes' menus, the message boxes' buttons) are in the
// language of the user's locale where the system has Qt's translation for
// it, and in English otherwise; the programs' own words are the same in
// every locale. Once a process.
QApplication* StartApplication(int& argc, char** argv);

// The save dialog of the desktop: its filter list as the dialog shows it, and
// the dialog itself, opened on a folder; "" when the user cancels it.
QStringList NameFilters(const std::string& filter);
std::string ShowSaveDialog(const SaveRequest& request, const std::filesystem::path& dir);
// The desktop's message box, with its one button, OK.
void ShowMessageBox(const std::string& text, MessageIcon icon, const std::string& title);

// The desktop's settings store of a program, read and never written: the file
// ~/.config/ClassDisc/<program>.conf (under $XDG_CONFIG_HOME where it is set),
// read at the first lookup and kept for the run. A settings file that is no
// plain file (a FIFO would keep its reader waiting for a writer) is ignored,
// with one line on stderr saying what it is: the defaults apply. What in a
// value is not valid text (a byte that is no UTF-8, half of a UTF-16 pair
// written as an escape) reads as U+FFFD, never dropped or made a "?".
class SettingsStore {
public:
    explicit SettingsStore(std::string program) : program_(std::move(program)) {}
    std::string Value(const std::string& key, const std::string& fallback);

private:
    std::string program_;
    bool read_ = false;
    std::optional<QVariantMap> values_;  // none when there is no file to read
};

}  // namespace forms::qt
