#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <atomic>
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

// A drawing is XML text: after a byte-order mark and blanks its first
// character is '<'. Every bitmap format the decoder reads starts otherwise
// ("BM", a PNG's or a JPEG's signature...), whatever its pixels hold.
bool IsDrawing(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' ||
                             text.front() == '\n'))
        text = text.sliced(1);
    return text.startsWith('<');
}

// The size of a bitmap that is too large for the decoder to hold, or none:
// such a picture is not decoded at all, since the decoder would only refuse
// it, with a line of its own on stderr. The decoder counts every picture at
// 32 bits a pixel at least, whatever its own depth (a 256-colour bitmap, a
// grey one), since that is what it becomes on the screen.
std::optional<QSize> TooLarge(const QByteArray& bytes) {
    QBuffer in;
    in.setData(bytes);
    QImageReader reader(&in);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!size.isValid() || limit <= 0) return std::nullopt;
    const int own = format == QImage::Format_Invalid ? 0 : int(QImage::toPixelFormat(format).bitsPerPixel());
    const int depth = std::max(32, own);
    // As the decoder counts: whole rows of 32-bit words.
    const qint64 row = (qint64(size.width()) * depth + 31) / 32 * 4;
    if (row * size.height() <= limit) return std::nullopt;
    return size;
}

// Whether a PNG file holds its chunks whole, each with its checksum, up to its
// end chunk. The PNG library, given one cut short or spoilt, writes its own
// line straight on stderr before it gives up; such a file goes no further.
// Anything that is no PNG passes.
bool PngWhole(QByteArrayView bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1A\n";
    if (!bytes.startsWith(QByteArrayView(kSignature, 8))) return true;
    static const auto kCrcTable = [] {
        std::array<quint32, 256> table{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    auto u32 = [&](qsizetype at) {
        return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
               quint32(uchar(bytes[at + 2])) << 8 | quint32(uchar(bytes[at + 3]));
    };
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const quint32 length = u32(at);
        if (length > 0x7FFFFFFFu || qsizetype(length) > bytes.size() - at - 12) return false;
        // The checksum covers the chunk's type and its data.
        quint32 crc = 0xFFFFFFFFu;
        for (qsizetype i = at + 4; i < at + 8 + qsizetype(length); ++i)
            crc = kCrcTable[(crc ^ uchar(bytes[i])) & 0xFF] ^ (crc >> 8);
        if ((crc ^ 0xFFFFFFFFu) != u32(at + 8 + length)) return false;
        if (bytes.sliced(at + 4, 4) == "IEND") return true;
        at += 12 + qsizetype(length);
    }
    return false;
}

// Qt's picture readers, and the libraries beneath them, say on stderr what
// they meet in a damaged file, in words of their own. While a picture is
// decoded their messages are held back, and the program says what matters
// in its own one line. Other threads' messages (the media pipeline's) go on
// as before.
class HeldMessages {
public:
    HeldMessages() {
        next_ = qInstallMessageHandler(&Hold);
        held_ = this;
    }
    ~HeldMessages() {
        held_ = nullptr;
        qInstallMessageHandler(next_);
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    // Whether a reader warned of what it met (an informative line is no sign
    // of damage).
    bool Warned() const { return warned_; }

private:
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!held_) {
            next_.load()(type, context, message);
            return;
        }
        if (type != QtDebugMsg && type != QtInfoMsg) held_->warned_ = true;
    }
    static inline std::atomic<QtMessageHandler> next_{nullptr};
    static inline thread_local HeldMessages* held_ = nullptr;
    bool warned_ = false;
};

// The picture, or an empty one. `why` says what stands in its way (`failure`
// when the decoder cannot read it), or what is wrong with a picture shown all
// the same; it stays empty when all is well.
Picture Decode(const std::string& source, const QByteArray& bytes, const std::string& failure, std::string& why) {
    auto data = std::make_shared<PictureData>();
    Picture pic;
    pic.Source = source;
    HeldMessages messages;
    if (IsDrawing(bytes)) {
        // A drawing that uses what the renderer lacks is still whole: only one
        // that does not render at all is refused.
        auto r = std::make_shared<QSvgRenderer>(bytes);
        if (!r->isValid()) {
            why = failure;
            return pic;
        }
        pic.PixelWidth = r->defaultSize().width();
        pic.PixelHeight = r->defaultSize().height();
        data->drawing = std::move(r);
    } else {
        if (auto size = TooLarge(bytes)) {
            why = "too large to show: " + std::to_string(size->width()) + " x " + std::to_string(size->height());
            return pic;
        }
        if (!PngWhole(bytes) || !data->bitmap.loadFromData(bytes)) {
            why = failure;
            return pic;
        }
        // A JPEG cut short decodes all the same, grey where its data ends.
        if (messages.Warned()) why = "damaged, shown as far as it could be read";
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
    std::string why;
    Picture pic = Decode(asset, f.readAll(), "stored picture cannot be decoded", why);
    if (!why.empty()) ReportFileProblem(why, asset);
    return pic;
}

Picture LoadPicture(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return Picture{name, nullptr, 0, 0};
    std::string why;
    // Read in place: a large picture is not copied first.
    Picture pic = Decode(name, QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size())),
                         "cannot be decoded as a picture", why);
    if (!why.empty()) ReportFileProblem(why, name);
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
