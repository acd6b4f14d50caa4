/*
 * Puts the program's messages, questions and choices on screen as modal Qt dialogs and turns the
 * way each one closes into an answer or an empty optional. The prompts are built over
 * frontWindow() and end in run(), which sets the title, widens the dialog and blocks until it
 * closes. A progress window is made on first use and kept hidden between runs. The wait pointer
 * lives on Qt's stack of override cursors, which setBusy() and run() both push and pop.
 */
#include "platform/ui/DesktopUser.h"

#include "platform/product.h"
#include "platform/ui/Lists.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTranslator>

namespace {

/// The window over which a prompt belongs.
QWidget* frontWindow()
{
    // A modal window blocks the others, so a prompt has to belong to it first.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window of the program is active, for instance while another program is in front: any
    // visible ordinary window will do.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

/// Widens a prompt so that its title bar shows the whole title, which would otherwise be cut for a short text.
void fitTitle(QDialog& dialog)
{
    // Measured in bold, the wider case for a title bar. A title of 200 pixels in a font 16 pixels
    // high asks for 200 + 8 * 16 = 328. The window title must already be set.
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Beside the title, the title bar holds an icon and three buttons.
    const int wanted = metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A message box sizes itself from its layout, whatever its minimum width says.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(wanted, 0), grid->rowCount(), 0, 1, grid->columnCount());
    } else if (!qobject_cast<QFileDialog*>(&dialog)) {
        dialog.setMinimumWidth(std::max(dialog.minimumWidth(), wanted));
    }
}

/// Shows a prompt with the ordinary pointer, even in the middle of a long run.
int run(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title.isEmpty() ? product::title() : title);
    fitTitle(dialog);
    // The arrow is pushed over the wait pointer and popped afterwards, so the long run finds its
    // own pointer again. Without an override there is nothing to push, and popping would upset the
    // balance.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return result;
}

/// A prompt grows with its text, until its buttons are off the screen: from so many lines, a list scrolls instead.
constexpr int MostLines = 20;

/// All but the first line of a long text.
QWidget* scrollingLines(const QString& text)
{
    // Section 1 starts after the first line break and runs to the end; the caller shows section 0
    // in its label.
    auto* list = new QPlainTextEdit(text.section(u'\n', 1));
    list->setReadOnly(true);
    list->setMinimumSize(list->fontMetrics().averageCharWidth() * 100, list->fontMetrics().lineSpacing() * MostLines);
    return list;
}

void fill(QMessageBox& box, const QString& text, Icon icon)
{
    // Indexed by the value of Icon, so both must keep the same order.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Critical};
    box.setIcon(icons[int(icon)]);
    // Text that looks like HTML is shown as it stands.
    box.setTextFormat(Qt::PlainText);

    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // Twenty lines hold 19 line breaks and are shown whole. With 21 lines, the first stays in the
    // box and the other 20 go to the list.
    if (text.count(u'\n') < MostLines || !grid) {
        box.setText(text);
        return;
    }
    box.setText(text.section(u'\n', 0, 0));
    // The last column is the one of the text, so the list comes under the first line and not under
    // the icon.
    grid->addWidget(scrollingLines(text), 1, grid->columnCount() - 1);
}

std::optional<QString> runFileDialog(QFileDialog& dialog, const FileRequest& request)
{
    // Qt's own dialog would write the dates and types of its detailed view in the system's language.
    dialog.setViewMode(QFileDialog::List);
    // The folder comes before the name, since selectFile() looks for a bare name in the dialog's
    // current folder.
    dialog.setDirectory(request.folder);
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    if (!request.name.isEmpty())
        dialog.selectFile(request.name);
    if (run(dialog, request.title) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

DesktopUser::~DesktopUser()
{
    // The pointer is null if the parent window has already destroyed the progress window, and
    // deleting null does nothing.
    delete m_progress;
}

void DesktopUser::show(const Message& message)
{
    QMessageBox box(frontWindow());
    fill(box, message.text, message.icon);
    box.setStandardButtons(QMessageBox::Ok);
    if (m_progress)
        m_progress->setPaused(true);
    run(box, message.title);
    // Tested again, because the event loop of the box may have seen the progress window destroyed
    // with its parent.
    if (m_progress)
        m_progress->setPaused(false);
}

Answer DesktopUser::ask(const Question& question)
{
    // Indexed by the value of Answer: the order must be yes, no, cancel.
    constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    QMessageBox box(frontWindow());
    fill(box, question.text, question.icon);
    // This form never answers No, and it ignores `cancellable` and `byDefault`.
    if (question.okOrCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        return run(box, question.title) == QMessageBox::Ok ? Answer::Yes : Answer::Cancel;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    if (question.cancellable)
        box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(buttons[int(question.byDefault)]);

    const int pressed = run(box, question.title);
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    // Closing the box without a button counts as Cancel if the question can be cancelled, and
    // otherwise as No.
    return pressed == QMessageBox::No || !question.cancellable ? Answer::No : Answer::Cancel;
}

std::optional<QString> DesktopUser::input(const QString& title, const QString& prompt, const QString& proposed)
{
    // The dialog is declared before its layout and controls so that it is destroyed after them. In
    // the other order it would delete, as its children, objects that live on the stack.
    QDialog dialog(frontWindow());
    QVBoxLayout layout(&dialog);
    const bool scrolls = prompt.count(u'\n') >= MostLines;
    QLabel label(scrolls ? prompt.section(u'\n', 0, 0) : prompt);
    QLineEdit answer(proposed);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    label.setTextFormat(Qt::PlainText);
    answer.setAccessibleName(label.text());
    // Typing at once replaces the proposed text.
    answer.selectAll();
    layout.addWidget(&label);
    if (scrolls)
        layout.addWidget(scrollingLines(prompt));
    layout.addWidget(&answer);
    layout.addWidget(&buttons);
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    answer.setFocus();
    // An empty text that is accepted comes back as an empty string; only a cancelled dialog gives
    // nothing.
    return run(dialog, title) == QDialog::Accepted ? std::optional(answer.text()) : std::nullopt;
}

std::optional<int> DesktopUser::choose(const QString& title, const QString& prompt, const Entries& entries)
{
    QDialog dialog(frontWindow());
    QVBoxLayout layout(&dialog);
    QLabel label(prompt);
    KeyedList list;
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    label.setTextFormat(Qt::PlainText);
    list.setEntries(entries);
    // The first entry is current from the start, so that Enter or OK can take it at once. A double
    // click accepts too.
    list.setCurrentRow(0);
    list.setMinimumWidth(list.fontMetrics().averageCharWidth() * 70);
    layout.addWidget(&label);
    layout.addWidget(&list);
    layout.addWidget(&buttons);
    QObject::connect(&list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    list.setFocus();
    return run(dialog, title) == QDialog::Accepted ? list.key() : std::nullopt;
}

std::optional<QString> DesktopUser::chooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(frontWindow());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The request has neither filter nor name, so runFileDialog() sets neither.
    return runFileDialog(dialog, {.title = title, .folder = folder});
}

std::optional<QString> DesktopUser::chooseFileToOpen(const FileRequest& request)
{
    QFileDialog dialog(frontWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Completes a typed name that has no extension: with "txt", "letter" becomes "letter.txt".
    dialog.setDefaultSuffix(request.extension);
    return runFileDialog(dialog, request);
}

std::optional<QString> DesktopUser::promptFileToSave(const FileRequest& request)
{
    QFileDialog dialog(frontWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // User::chooseFileToSave() asks, naming what a link leads to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog, request);
}

bool DesktopUser::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopUser::startProgram(const QString& path)
{
    // The program goes on after this one ends. True says only that it started, and the path is not
    // split at its spaces.
    return QProcess::startDetached(path, {});
}

void DesktopUser::setBusy(bool busy)
{
    // Override cursors stack up, so each call with true needs one with false.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DesktopUser::startProgress(const QString& title, const QString& action, qint64 total)
{
    // endProgress() only hides the window, so a later run reuses it. It is made again if its
    // parent took it down meanwhile.
    if (!m_progress)
        m_progress = new fSablier(frontWindow());
    m_progress->start(title, action, total);
}

void DesktopUser::setProgress(qint64 done)
{
    if (m_progress)
        m_progress->setDone(done);
}

void DesktopUser::endProgress()
{
    if (m_progress)
        m_progress->hide();
}

void speakFrench()
{
    // The application must exist by now, since it owns the translator and installs it. Numbers are
    // written without group separators: 12345 stays "12345".
    QLocale french(QLocale::French, QLocale::France);
    french.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(french);

    auto* translator = new QTranslator(QCoreApplication::instance());
    // If Qt's French file is not found, Qt's own texts stay untranslated, but the number format
    // set above still applies.
    if (translator->load(french, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
