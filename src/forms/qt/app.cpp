#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>

#include "forms/media.h"
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "forms/files.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/qt/x11.h"
#include "forms/run.h"
#include "forms/view.h"

namespace forms {

namespace qt {

QStringList NameFilters(const std::string& filter) {
    // "description|pattern|..." becomes Qt's "description (patterns)", each
    // pattern once: a description that already ends in its own pattern, as
    // "File Di Testo (*.txt)" does, does not get it a second time.
    QStringList parts = Q(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (QString own = "(" + parts[i + 1] + ")"; description.endsWith(own))
            description = description.chopped(own.size()).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << description + " (" + patterns + ")";
    }
    return filters;
}

namespace {

// Icons and type names of the save dialog's list, told by a file's name and
// kind alone. Qt's own provider reads the start of each file it can't tell by
// name, and a file that never answers a read (/proc/kmsg, as root) would hold
// the dialog, and the program with it, for good.
class IconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            // Qt 6 looks up the names of these kinds ("Folder", "Drive") under
            // the icon provider's name, which its translations of 6.4 do not
            // hold yet; they hold the same words under the file dialog's,
            // where Qt 5 looked them up. A word already translated has no
            // entry there and stays as it is.
            QByteArray word = QFileIconProvider::type(info).toUtf8();
            return QCoreApplication::translate("QFileDialog", word.constData(), "All other platforms");
        }
        QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

// Return or Enter that ends the editing of a name in the save dialog's list
// (a rename, a new folder) ends that editing only: the editor leaves the key
// to the dialog, whose default button would take it as "Save" and the
// export would write over the file that the user only renamed.
class NameEditingKeepsTheDialog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        QWidget* focus = QApplication::focusWidget();
        auto* view = focus && focus->parentWidget()
                         ? qobject_cast<QAbstractItemView*>(focus->parentWidget()->parentWidget())
                         : nullptr;
        return view && focus->parentWidget() == view->viewport();
    }
};

}  // namespace

std::string ShowSaveDialog(const SaveRequest& request, const std::filesystem::path& dir) {
    IconsByName icons;
    QFileDialog dialog;
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(QString::fromStdString(dir.string()));
    QStringList filters = NameFilters(request.Filter);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    NameEditingKeepsTheDialog editing;
    dialog.installEventFilter(&editing);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

void ShowMessageBox(const std::string& text, MessageIcon icon, const std::string& title) {
    QMessageBox box;
    box.setWindowTitle(Q(title));
    box.setText(Q(text));
    switch (icon) {
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::None: break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    RunDialog(box);
}

QApplication* StartApplication(int& argc, char** argv) {
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    auto* translator = new QTranslator(app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // The toolkit's translation for a language written right to left (Hebrew,
    // Arabic, Persian) turns the whole application right to left. The windows
    // are drawn left to right, and their words are Italian: a mirrored window
    // would read "  Uscita..." as ".Uscita". The toolkit's dialogs, whose
    // texts and file types are mostly the program's words too, go the same way.
    app->setLayoutDirection(Qt::LeftToRight);
    return app;
}

}  // namespace qt

namespace {

class DesktopServices : public Services {
public:
    explicit DesktopServices(const std::string& program)
        : dir_(std::filesystem::current_path()), settings_(program) {
        timer_.setSingleShot(true);
    }

    double Now() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

    ScreenSize Screen() override {
        QRect g = QGuiApplication::primaryScreen()->geometry();
        return {Twips(g.width() * kTwipsPerPixel), Twips(g.height() * kTwipsPerPixel)};
    }

    void Idle(std::optional<double> maxWait) override {
        // Sleeps in the event loop: the timer wakes it at the deadline.
        if (maxWait) timer_.start(std::max(1, int(std::ceil(*maxWait * 1000.0))));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        timer_.stop();
    }

    void MessageBox(const std::string& text, MessageIcon icon, const std::string& title) override {
        qt::ShowMessageBox(text, icon, title);
    }

    const std::filesystem::path& CurrentDirectory() override { return dir_; }

    void ClipboardClear() override { QGuiApplication::clipboard()->clear(); }
    void ClipboardSetText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(qt::Q(text));
    }
    std::string ClipboardText() override { return QGuiApplication::clipboard()->text().toStdString(); }

    std::string ShowSave(const SaveRequest& request) override { return qt::ShowSaveDialog(request, dir_); }

    void Media(const MMControl& device, const std::string& fileName, const std::string& command) override {
        media_.Command(device, fileName, command);
    }
    void MediaRelease(const MMControl& device) override { media_.Release(device); }

    bool StartProgram(const std::filesystem::path& program) override {
        return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                       QString::fromStdString(dir_.string()));
    }

    std::string Setting(const std::string& key, const std::string& fallback) override {
        return settings_.Value(key, fallback);
    }

private:
    std::filesystem::path dir_;
    QTimer timer_;
    MediaDevices media_;
    qt::SettingsStore settings_;
};

// For the run script on a machine without a display: a picture of the screen
// once the start-up window is painted, then the end of the program.
void ScheduleScreenshot() {
    const char* path = std::getenv("FORMS_SCREENSHOT");
    if (!path || !*path) return;
    QString file = QString::fromLocal8Bit(path);
    QTimer::singleShot(1500, qApp, [file] {
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        shot.save(file);
        std::fprintf(stderr, "screenshot written to %s\n", qPrintable(file));
        if (Program::Running()) Program::Current().End();
    });
}

// Qt's multimedia code tells on stderr what it meets on the way (no sound
// server, the pipeline's warnings), beside the one line that the program
// gives for a file that does not play. The user who wants Qt's own messages
// asks for them through QT_LOGGING_RULES; otherwise they are left out.
void QuietMultimedia() {
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) return;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
    // Its sound-server probe speaks without a category.
    static QtMessageHandler next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
            next(type, context, message);
        });
}

}  // namespace

int RunMain(const Definition& def, int argc, char** argv) {
    // Windows place themselves on the screen, which a Wayland session does not
    // allow: run through its X server instead.
    if (std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    QuietMultimedia();
    QApplication& app = *qt::StartApplication(argc, argv);
    app.setApplicationName(qt::Q(def.Title));
    DesktopServices services(def.Title);
    Program program(def, services);
    ScheduleScreenshot();
    program.Run();
    // The program ends with its last window, and nothing is saved. What the
    // session started is not worth a wait: the media backend's pipelines and
    // threads, the save dialog's file-system threads. The system takes back
    // the rest. Only what "Copia...." put on the clipboard would go with the
    // program: a clipboard manager, where one runs, gets a second to take it.
    qt::x11::HandClipboardOver(1000);
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace forms
