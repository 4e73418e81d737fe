/*
 * Starts and ends the Qt application, and offers the services that need it: message boxes, the
 * file chooser, the beep and launching a program. The toolkit object exists only if no application
 * did before, and its constructor hooks message boxes, refreshes and calls for the main thread
 * into Qt. On the way out, windows go first, then the hooks, then the application. The beep and
 * the file chooser do nothing without an application.
 */
#include "host/windows/WindowSystem.h"

#include <array>
#include <clocale>
#include <optional>
#include <stdexcept>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QTimer>

#include "host/base/GUICallbacks.h"
#include "host/base/MessageBox.h"
#include "host/base/Threads.h"
#include "host/windows/Window.h"
#include "host/windows/qt/Widgets.h"

using namespace NWidgets;

namespace {

// While the event loop is idle, a call queued for the main thread waits about this long at most.
constexpr std::chrono::milliseconds kMainThreadCallInterval{20};

/// Gives the buttons of message boxes and of the file chooser the plain look of all others.
class KStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pResult) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0
                                                           : QProxyStyle::styleHint(hint, pOption, pWidget, pResult);
    }
};

KMessageBoxAnswer ShowMessageBox(const KMessageBox& message) {
    const bool isQuestion = message.mStyle == KMessageBoxStyle::kErrorYesNo;
    QMessageBox box(message.mStyle == KMessageBoxStyle::kPlain ? QMessageBox::Information : QMessageBox::Critical,
                    message.mCaption.empty() ? QApplication::applicationName() : ToQt(message.mCaption),
                    ToQt(message.mText), isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    GetFrontWindow());
    // Shows the text literally; Qt might otherwise take angle brackets in an error message for
    // markup.
    box.setTextFormat(Qt::PlainText);
    const int button = box.exec();
    if (!isQuestion) {
        return KMessageBoxAnswer::kOk;
    }
    // Whatever isn't a clear Yes counts as No.
    return button == QMessageBox::Yes ? KMessageBoxAnswer::kYes : KMessageBoxAnswer::kNo;
}

}  // namespace

class KWindowSystem::KToolkit {
public:
    KToolkit() {
        // The toolkit aborts the process when none of its platforms starts. So the one that needs no display is named
        // last, and ending up there means that there is none.
        const bool isPlatformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
        // With the platform chosen in the environment, Qt gets the program name alone. Otherwise
        // it gets all three words: the array has four entries, and the closing null isn't counted.
        mArgumentCount = isPlatformChosen ? 1 : static_cast<int>(mArguments.size()) - 1;
        // Silences Qt while it tries one platform after another, since a failed attempt is no
        // error here. The previous handler returns right after.
        const QtMessageHandler pPrevious = qInstallMessageHandler(
            isPlatformChosen ? nullptr : +[](QtMsgType, const QMessageLogContext&, const QString&) {});
        mApplication.emplace(mArgumentCount, mArguments.data());
        qInstallMessageHandler(pPrevious);
        // Must follow the construction, in which Qt adopts the user's locale. With a decimal
        // comma, C functions would write 0.5 as "0,5" and misread numbers with a point.
        std::setlocale(LC_NUMERIC, "C");
        // Thrown before the hooks are set: a constructor that throws runs no destructor, so they
        // would stay behind.
        if (!isPlatformChosen && QApplication::platformName() == "offscreen") {
            throw std::runtime_error(
                "This command opens a window, but there is no display. Check that DISPLAY is set.");
        }
        QApplication::setStyle(new KStyle);
        // Windows come and go while the program runs on; the waiting loops end by themselves.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setWindowIcon(MakeIcon({KGlyph::kWave, KInk::kBlue}));

        auto* pTimer = new QTimer(&*mApplication);
        QObject::connect(pTimer, &QTimer::timeout, pTimer, &NThreads::ProcessMainThreadCalls);
        pTimer->start(kMainThreadCallInterval);
        mPreviousHandler = SetMessageBoxHandler(ShowMessageBox);
        // Delivers pending repaints only, so a refresh during long work lets no input or timer in.
        TQModules::GetGUICallbacks().SetRefreshHandler(
            [] { QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); });
    }

    ~KToolkit() {
        // Runs while the application still exists, as members are destroyed after this body.
        TQModules::GetGUICallbacks().SetRefreshHandler({});
        SetMessageBoxHandler(std::move(mPreviousHandler));
    }

private:
    // The application refers to its command line for as long as it lives.
    std::array<std::string, 3> mWords{"linhost", "-platform", "xcb;wayland;offscreen"};
    // Points into mWords and so must be declared after it. mApplication follows both and is
    // destroyed before them.
    std::array<char*, 4> mArguments{mWords[0].data(), mWords[1].data(), mWords[2].data(), nullptr};
    int mArgumentCount = 0;
    std::optional<QApplication> mApplication;
    KMessageBoxHandler mPreviousHandler;
};

KWindowSystem::KWindowSystem()
    : mpToolkit(QApplication::instance() == nullptr ? std::make_unique<KToolkit>() : nullptr) {}

KWindowSystem::~KWindowSystem() {
    if (mpToolkit != nullptr) {
        KWindow::DestroyAll();
    }
}

void KWindowSystem::Run(const KWindow& window) {
    window.WaitUntilHidden();
}

void MessageBeep() {
    if (QApplication::instance() != nullptr) {
        QApplication::beep();
    }
}

bool GUIShowOpenSingleFileDialog(NPathUtils::KPath& path, std::string_view description, std::string_view extension) {
    if (QApplication::instance() == nullptr) {
        return false;
    }
    const QString kind = description.empty() ? ToQt(extension).toUpper() + " files" : ToQt(description);
    // Without a description, the extension "ldf" gives the filter "LDF files (*.ldf);;All files
    // (*)".
    const QString choice =
        QFileDialog::getOpenFileName(GetFrontWindow(), "Open File", QFile::decodeName(path.ToStdString().c_str()),
                                     QString("%1 (*.%2);;All files (*)").arg(kind, ToQt(extension)));
    // An empty choice means that the user cancelled; `path` stays as it was.
    if (!choice.isEmpty()) {
        path = NPathUtils::KPath(QFile::encodeName(choice).toStdString());
    }
    return !choice.isEmpty();
}

bool StartProgram(std::string_view program, const NPathUtils::KPath& file) {
    // Quotes keep words together: "my editor" -n, with the quotes as written, yields the program
    // my editor and the argument -n. The file follows as a word of its own, so spaces in its name
    // do no harm.
    QStringList words = QProcess::splitCommand(ToQt(program));
    if (words.isEmpty()) {
        return false;
    }
    const QString name = words.takeFirst();
    return QProcess::startDetached(name, words << QFile::decodeName(file.ToStdString().c_str()));
}
