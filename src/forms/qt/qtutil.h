#pragma once
// Conversions between the windows' units and Qt's; only code under qt/ sees this.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string>

#include "forms/picture.h"
#include "forms/units.h"

namespace forms::qt {

inline double Px(Twips t) { return double(t) / kTwipsPerPixel; }
inline int PxI(Twips t) { return int(std::lround(double(t) / kTwipsPerPixel)); }
inline Twips ToTwips(double px) { return Twips(px * kTwipsPerPixel); }

QColor ToQColor(Color c);
QFont ToQFont(const Font& f);
QCursor CursorOf(MousePointer p, const Picture& icon = {});
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

void DrawPicture(QPainter& p, const Picture& pic, const QRectF& target, bool stretch);

}  // namespace forms::qt
