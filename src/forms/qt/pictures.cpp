#include <QFile>
#include <QFont>
#include <QImage>
#include <QSvgRenderer>
#include <memory>

#include "forms/files.h"
#include "forms/qt/qtutil.h"

namespace forms {

// A decoded picture: a bitmap, or a drawing kept as such so that it stays
// sharp at any size.
class PictureData {
public:
    QImage bitmap;
    std::shared_ptr<QSvgRenderer> drawing;
};

namespace {

Picture Decode(const std::string& source, const QByteArray& bytes) {
    auto data = std::make_shared<PictureData>();
    Picture pic;
    pic.Source = source;
    if (bytes.contains("<svg")) {
        auto r = std::make_shared<QSvgRenderer>(bytes);
        if (!r->isValid()) return pic;
        pic.PixelWidth = r->defaultSize().width();
        pic.PixelHeight = r->defaultSize().height();
        data->drawing = std::move(r);
    } else {
        if (!data->bitmap.loadFromData(bytes)) return pic;
        pic.PixelWidth = data->bitmap.width();
        pic.PixelHeight = data->bitmap.height();
    }
    pic.Data = std::move(data);
    return pic;
}

}  // namespace

Picture StoredPicture(const std::string& asset) {
    QFile f(QStringLiteral(":/assets/") + QString::fromStdString(asset));
    if (!f.open(QIODevice::ReadOnly)) {
        ReportFileProblem("no such stored picture", asset);
        return Picture{asset, nullptr, 0, 0};
    }
    Picture pic = Decode(asset, f.readAll());
    if (pic.Empty()) ReportFileProblem("stored picture cannot be decoded", asset);
    return pic;
}

Picture LoadPicture(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return Picture{name, nullptr, 0, 0};
    Picture pic = Decode(name, QByteArray(bytes->data(), qsizetype(bytes->size())));
    if (pic.Empty()) ReportFileProblem("cannot be decoded as a picture", name);
    return pic;
}

namespace qt {

void DrawPicture(QPainter& p, const Picture& pic, const QRectF& target, bool stretch) {
    if (pic.Empty()) return;
    QRectF r = stretch ? target : QRectF(target.topLeft(), QSizeF(pic.PixelWidth, pic.PixelHeight));
    if (!pic.Data->drawing) {
        p.drawImage(r, pic.Data->bitmap);
        return;
    }
    // Lettering that a drawing leaves unsaid (its weight, its slant) would
    // come from the painter, that is from whatever label was painted before:
    // a drawing looks the same wherever it stands. Nothing it draws beyond
    // its view box reaches past the picture's edge.
    p.save();
    p.setFont(QFont());
    p.setClipRect(r, Qt::IntersectClip);
    pic.Data->drawing->render(&p, r);
    p.restore();
}

}  // namespace qt
}  // namespace forms
