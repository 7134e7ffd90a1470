#include <QApplication>
#include <QPalette>
#include <QSvgRenderer>
#include <QPixmap>
#include <cmath>
#include <cstring>

#include "forms/qt/qtutil.h"

namespace forms::qt {

namespace {

// The faces the windows were designed with, and the installed faces of like
// character that stand in for them.
// The stretch narrows a face that runs wider than the one it replaces, so
// that captions break where they were designed to.
struct FontSubstitute { const char* name; const char* family; int stretch; };
constexpr FontSubstitute kFonts[] = {
    {"Mercurius Script MT Bold", "Z003", 100},
    {"Lucida Handwriting", "Z003", 100},
    {"Copperplate Gothic Bold", "URW Gothic", 100},
    {"MS Sans Serif", "Nimbus Sans", 90},
    {"Arial", "Liberation Sans", 100},
    {"Times New Roman", "Liberation Serif", 100},
    {"Courier New", "Liberation Mono", 100},
};

}  // namespace

QColor ToQColor(Color c) {
    if (c == WindowBackground) return QApplication::palette().color(QPalette::Base);
    // The face of the standard scheme the windows were drawn on: the white
    // highlights of the links were chosen to stand out against it.
    if (c == ButtonFace) c = LightGrey;
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QPalette FacePalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, ToQColor(ButtonFace));
    p.setColor(QPalette::Button, ToQColor(ButtonFace));
    return p;
}

QFont ToQFont(const Font& f) {
    const FontSubstitute* sub = &kFonts[3];
    for (const auto& s : kFonts)
        if (std::strcmp(s.name, f.Name) == 0) sub = &s;
    QFont q(QString::fromLatin1(sub->family));
    if (sub->stretch != 100) q.setStretch(sub->stretch);
    // Point sizes of a 96-dpi screen: 8.25 pt is 11 px, 12.75 pt is 17 px.
    q.setPixelSize(int(std::lround(f.Size * 96.0 / 72.0)));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

QCursor CursorOf(MousePointer p, const Picture& icon) {
    switch (p) {
    case MousePointer::Hand: {
        // The pointing hand, its hot spot on the tip of the index finger.
        static QCursor hand = [] {
            QSvgRenderer r(QStringLiteral(":/assets/shell/hand.svg"));
            if (!r.isValid()) return QCursor(Qt::PointingHandCursor);
            QPixmap pm(32, 32);
            pm.fill(Qt::transparent);
            QPainter painter(&pm);
            r.render(&painter, QRectF(0, 0, 32, 32));
            painter.end();
            return QCursor(pm, 12, 1);
        }();
        return hand;
    }
    case MousePointer::IBeam: return QCursor(Qt::IBeamCursor);
    case MousePointer::Custom: {
        if (icon.Empty()) break;
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        DrawPicture(painter, icon, QRectF(0, 0, 32, 32), true);
        painter.end();
        return QCursor(pm, 1, 1);
    }
    case MousePointer::Arrow:
    case MousePointer::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace forms::qt
