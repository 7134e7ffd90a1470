#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

#include "forms/files.h"
#include "forms/qt/qtutil.h"

namespace forms::qt {

namespace {

// Every value of a settings file. Qt's reader of the file drops a byte that
// is no UTF-8 where it ends a value ("caff" and a Latin-1 "è" reads "caff",
// a word anyone could type): a file that is not valid UTF-8 throughout is
// read as its text with every such byte made U+FFFD, which no one types.
QVariantMap ReadValues(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    QString readFrom = path;
    QTemporaryFile mended;
    if (!QByteArrayView(bytes).isValidUtf8() && mended.open()) {
        mended.write(QString::fromUtf8(bytes).toUtf8());
        mended.close();
        readFrom = mended.fileName();
    }
    QSettings settings(readFrom, QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

// The text as UTF-8, with a lone half of a UTF-16 pair (the escape "\xd800"
// makes one) as U+FFFD, where Qt would write a "?".
std::string Utf8(const QString& text) {
    if (text.isValidUtf16()) return text.toStdString();
    QString mended;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            mended += c;
            mended += text[++i];
        } else {
            mended += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return mended.toStdString();
}

}  // namespace

// The file is read at the first lookup, and every lookup after it is
// answered from what was read: parsing a large settings file again for each
// lookup would hold up every window that makes one.
std::string SettingsStore::Value(const std::string& key, const std::string& fallback) {
    if (!read_) {
        read_ = true;
        QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/ClassDisc/" +
                       Q(program_) + ".conf";
        if (auto what = NoPlainFileAt(QFile::encodeName(path).toStdString())) {
            std::fprintf(stderr, "settings %s: is %s, ignored\n", qPrintable(path), what->c_str());
        } else {
            values_ = ReadValues(path);
        }
    }
    if (!values_) return fallback;
    auto it = values_->constFind(Q(key));
    return it == values_->cend() ? fallback : Utf8(it->toString());
}

}  // namespace forms::qt
