/*
 * Ties the main window's menu actions to the work. Whatever would replace the work on screen first
 * passes unsavedWorkMayGo(), which can itself lead into a save. Reading and writing are left to
 * openWork() and saveWork(), which report their own failures; a path picked in a dialog or in the
 * recent list is remembered only after they succeed. The recent list lives in the user's settings
 * alone and is read again each time its submenu opens.
 */
#include "app/project1.h"

#include "translations/language.h"

#include "main_window/tform1.h"
#include "sheets_ui/sheets_dialogs.h"
#include "text_rules/user_error.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

namespace {

// Applied on writing and again on showing, so a longer list found in the settings still gives
// eight items.
constexpr int kRecentWorks = 8;
const QString kRecentKey = QStringLiteral("recentWorks");

// Translated at each call; a constant at namespace scope would be set before main() has installed
// a language.
QString fileFilter() { return QCoreApplication::translate("Project1", "VIC-Arbeiten (*.vic)"); }

} // namespace

void Project1::connectMenus()
{
    TForm1& form = *form1_;
    QObject::connect(form.ActionNew, &QAction::triggered, &form, [this] {
        if (unsavedWorkMayGo())
            startNewWork();
    });
    QObject::connect(form.ActionOpen, &QAction::triggered, &form, [this] { chooseAndOpen(); });
    QObject::connect(form.ActionSave, &QAction::triggered, &form, [this] {
        if (workFile_.isEmpty())
            chooseAndSave();
        else
            saveWork(workFile_);
    });
    QObject::connect(form.ActionSaveAs, &QAction::triggered, &form, [this] { chooseAndSave(); });
    // The sheets' input is taken from work_ at each click, so it follows the work as it stands
    // then.
    QObject::connect(form.ActionPrint, &QAction::triggered, &form,
                     [this] { sheets::printSheets(form1_.get(), sheets::sheetInputFrom(work_), session_.sink()); });
    QObject::connect(form.ActionExportPdf, &QAction::triggered, &form,
                     [this] { sheets::exportSheetsPdf(form1_.get(), sheets::sheetInputFrom(work_), session_.sink()); });
    QObject::connect(form.ActionGuide, &QAction::triggered, &form, [this] { showGuide(); });
    QObject::connect(form.ActionAbout, &QAction::triggered, &form, [this] { showAbout(); });
    QObject::connect(form.RecentMenu, &QMenu::aboutToShow, &form, [this] { showRecent(); });
    addLanguageMenu();
    form.hasUnsavedWork = [this] { return session_.isModified(); };
    form.unsavedWorkMayGo = [this] { return unsavedWorkMayGo(); };
    // With the form as context the connection ends with the window, which is destroyed before
    // session_ because form1_ is declared after it.
    QObject::connect(&session_, &WorkSession::modifiedChanged, &form, [this] { showTitle(); });
}

void Project1::showTitle()
{
    form1_->showWorkFile(QFileInfo(workFile_).fileName(), session_.isModified());
}

// True tells the caller that it may replace the work; this function discards nothing itself.
bool Project1::unsavedWorkMayGo()
{
    if (!session_.isModified())
        return true;
    const QString name = workFile_.isEmpty() ? QCoreApplication::translate("Project1", "Die Arbeit")
                                             : QCoreApplication::translate("Project1", "Die Arbeit '%1'")
                                                   .arg(QFileInfo(workFile_).fileName());
    const QString question =
        QCoreApplication::translate("Project1", "%1 hat ungespeicherte Änderungen.\nVor dem Schließen speichern?")
            .arg(name);
    switch (session_.sink().askToSave(form1_.get(), question)) {
    case controls::MessageSink::SaveChoice::Save:
        // A cancelled file dialog or a failed write returns false here too, so the work stays.
        return workFile_.isEmpty() ? chooseAndSave() : saveWork(workFile_);
    case controls::MessageSink::SaveChoice::Discard:
        return true;
    case controls::MessageSink::SaveChoice::Cancel:
        break;
    }
    return false;
}

void Project1::chooseAndOpen()
{
    if (!unsavedWorkMayGo())
        return;
    const QString path = QFileDialog::getOpenFileName(form1_.get(), QCoreApplication::translate("Project1", "Arbeit öffnen"),
                                                      QFileInfo(workFile_).absolutePath(), fileFilter());
    if (!path.isEmpty())
        openRecent(path);
}

// Does not ask about unsaved changes: both callers have done so before. A file that fails to open
// leaves the list as it was.
void Project1::openRecent(const QString& path)
{
    if (openWork(path))
        rememberRecent(path);
}

// False both for a cancelled dialog and for a failed write; unsavedWorkMayGo() relies on that to
// keep unsaved work.
bool Project1::chooseAndSave()
{
    QString path = QFileDialog::getSaveFileName(form1_.get(), QCoreApplication::translate("Project1", "Arbeit speichern"),
                                                workFile_.isEmpty() ? QDir::homePath() : workFile_, fileFilter());
    if (path.isEmpty())
        return false;
    // Only a name without any suffix is completed: "brief" becomes "brief.vic", while "brief.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vic");
    if (!saveWork(path))
        return false;
    rememberRecent(path);
    return true;
}

void Project1::rememberRecent(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    // Absolute, so that a file given by a relative path matches its earlier entry and still opens
    // from another working directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known path to the front instead of doubling it: a, b, c
    // with b opened becomes b, a, c. With eight others stored, a new path pushes out the last.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings.setValue(kRecentKey, recent.mid(0, kRecentWorks));
}

void Project1::showRecent()
{
    QMenu* menu = form1_->RecentMenu;
    // Clearing also deletes the actions the menu owns, and their connections with them, so
    // repeated openings don't pile up items.
    menu->clear();
    const QStringList recent = QSettings().value(kRecentKey).toStringList();
    for (const QString& path : recent.mid(0, kRecentWorks)) {
        QAction* item = menu->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        // The path is captured by value, since the list it comes from is gone when the item is
        // clicked.
        QObject::connect(item, &QAction::triggered, form1_.get(), [this, path] {
            if (unsavedWorkMayGo())
                openRecent(path);
        });
    }
    // A disabled item stands in for an empty list, so that the submenu has something to show.
    if (recent.isEmpty())
        menu->addAction(QCoreApplication::translate("Project1", "(keine)"))->setEnabled(false);
}

void Project1::showAbout()
{
    QMessageBox::about(form1_.get(), QCoreApplication::translate("Project1", "Über die VIC-Werkbank"),
                       QCoreApplication::translate("Project1", "VIC-Werkbank %1\n\nDer VIC-Code Schritt für Schritt: "
                                                               "verschlüsseln, entschlüsseln, nachvollziehen.\n\n"
                                                               "Lizenz: %2")
                           .arg(QCoreApplication::applicationVersion(), QStringLiteral(VIC_LICENSE)));
}

QString Project1::guideFile()
{
    // In the language the program speaks: the installed guide, else the one beside the sources
    // it was built from.
    const QString name = translations::installedLanguage() == translations::Language::English
                             ? QStringLiteral("guide.md")
                             : QStringLiteral("anleitung.md");
    // Relative to the executable, not the working directory: a program in /usr/bin looks in
    // /usr/share/doc/vic.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/doc/vic/") + name);
    return QFileInfo::exists(installed) ? installed : QDir(QStringLiteral(VIC_GUIDE_FOLDER)).filePath(name);
}

void Project1::showGuide()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(guideFile()));
}
