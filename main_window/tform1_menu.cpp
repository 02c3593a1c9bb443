/*
 * Builds the main window's menus and keeps its title in step with the open file. createMenus
 * connects quitting alone and stores the other actions in members. showWorkFile combines the file
 * name, the window's original caption and Qt's mark for unsaved changes.
 */
#include "main_window/tform1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// An empty key sequence leaves the item without a shortcut, as for the PDF export and the about
// item.
QAction* addItem(QMenu* menu, const QString& text, const QKeySequence& keys)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(keys);
    return action;
}

} // namespace

void TForm1::createMenus()
{
    FileMenu = new QMenu(tr("&Datei"), this);
    ActionNew = addItem(FileMenu, tr("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionOpen = addItem(FileMenu, tr("Ö&ffnen …"), QKeySequence(Qt::CTRL | Qt::Key_O));
    RecentMenu = FileMenu->addMenu(tr("&Zuletzt geöffnet"));
    FileMenu->addSeparator();
    ActionSave = addItem(FileMenu, tr("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionSaveAs = addItem(FileMenu, tr("Speichern &unter …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    FileMenu->addSeparator();
    ActionPrint = addItem(FileMenu, tr("&Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionExportPdf = addItem(FileMenu, tr("Als &PDF exportieren …"), {});
    FileMenu->addSeparator();
    ActionQuit = addItem(FileMenu, tr("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(ActionQuit, &QAction::triggered, this, &QWidget::close);

    HelpMenu = new QMenu(tr("&Hilfe"), this);
    ActionGuide = addItem(HelpMenu, tr("&Anleitung"), QKeySequence(Qt::Key_F1));
    ActionAbout = addItem(HelpMenu, tr("Ü&ber"), {});

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // The shortcuts work in the window whether or not a menu is open.
    for (QMenu* menu : {FileMenu, HelpMenu}) {
        MenuBar->addMenu(menu);
        addActions(menu->actions());
    }
    putMenuBarAbove(MenuBar);
}

void TForm1::showWorkFile(const QString& fileName, bool unsaved)
{
    // Taken before the title is first changed; read again later, it would already contain a file
    // name.
    if (caption_.isEmpty())
        caption_ = windowTitle();
    // A new work keeps the window's caption until it has changes to lose.
    if (fileName.isEmpty())
        setWindowTitle(unsaved ? caption_ + QStringLiteral("[*]") : caption_);
    else
        setWindowTitle(fileName + QStringLiteral("[*] - ") + caption_);
    // Comes after the title, because Qt replaces the [*] in it with the mark and warns when a
    // modified window has no such placeholder.
    setWindowModified(unsaved);
}
