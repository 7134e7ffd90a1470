#pragma once
// Conversions between the windows' units and Qt's; only code under qt/ sees this.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <filesystem>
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
QFont ToQFont(const Font& f);
QCursor CursorOf(MousePointer p, const Picture& icon = {});
inline QRectF PxRect(const RectT& r) { return {Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height)}; }
inline QPointF ModelPoint(QPointF px) { return {px.x() * kTwipsPerPixel, px.y() * kTwipsPerPixel}; }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

void DrawPicture(QPainter& p, const Picture& pic, const QRectF& target, bool stretch);

// The save dialog of the desktop: its filter list as the dialog shows it, and
// the dialog itself, opened on a folder; "" when the user cancels it.
QStringList NameFilters(const std::string& filter);
std::string ShowSaveDialog(const SaveRequest& request, const std::filesystem::path& dir);

}  // namespace forms::qt
