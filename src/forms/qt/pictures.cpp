#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <memory>
#include <optional>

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

// The size of a bitmap that is too large for the decoder to hold, or none:
// such a picture is not decoded at all, since the decoder would only refuse
// it, with a line of its own on stderr.
std::optional<QSize> TooLarge(const QByteArray& bytes) {
    QBuffer in;
    in.setData(bytes);
    QImageReader reader(&in);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!size.isValid() || format == QImage::Format_Invalid || limit <= 0) return std::nullopt;
    // As the decoder counts: whole rows of 32-bit words.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 row = (qint64(size.width()) * depth + 31) / 32 * 4;
    if (row * size.height() <= limit) return std::nullopt;
    return size;
}

// The picture, or an empty one with what stands in its way in `why`.
Picture Decode(const std::string& source, const QByteArray& bytes, std::string& why) {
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
        if (auto size = TooLarge(bytes)) {
            why = "too large to show: " + std::to_string(size->width()) + " x " + std::to_string(size->height());
            return pic;
        }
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
    std::string why = "stored picture cannot be decoded";
    Picture pic = Decode(asset, f.readAll(), why);
    if (pic.Empty()) ReportFileProblem(why, asset);
    return pic;
}

Picture LoadPicture(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return Picture{name, nullptr, 0, 0};
    std::string why = "cannot be decoded as a picture";
    Picture pic = Decode(name, QByteArray(bytes->data(), qsizetype(bytes->size())), why);
    if (pic.Empty()) ReportFileProblem(why, name);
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
