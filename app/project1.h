#pragma once

#include "app/work_session.h"
#include "controls/app_context.h"
#include "controls/random_source.h"
#include "work/work.h"

#include <array>
#include <memory>
#include <optional>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace controls {
class FormBase;
class MessageSink;
}

// The program's start: creates the main window, and the four others in their order the first
// time any of them is needed (a step that shows one, a hand-over, a test asking for one), so
// that the main window is on screen as soon as it is built. All live until the end. The
// application object must exist before.
class Project1 {
public:
    // seed: a fixed seed for the random generator instead of the clock (tests, probe).
    // unseen: windows that never reach the screen, for trying a work out before it is opened.
    explicit Project1(controls::MessageSink& messages, std::optional<quint32> seed = std::nullopt,
                      bool unseen = false);
    ~Project1();
    Project1(const Project1&) = delete;
    Project1& operator=(const Project1&) = delete;

    TForm1& form1() const { return *form1_; }
    // The secondary windows are built together, by the first use of any of them.
    TForm2& form2() const { context_.Form2.frame(); return *form2_; }
    TForm3& form3() const { context_.Form3.frame(); return *form3_; }
    TForm4& form4() const { context_.Form4.frame(); return *form4_; }
    TForm5& form5() const { context_.Form5.frame(); return *form5_; }
    controls::AppContext& context() { return context_; }
    const work::Work& work() const { return work_; }

    // Windows larger than the screen open no larger than it and scroll, each secondary one
    // offset from the one before it (the program; tests and tools keep the layout's sizes
    // on any screen).
    void fitWindowsToScreen();
    // Shows the main window only.
    void showMainWindow();
    // Every window but the main one, in their order (built if they were not yet).
    std::array<controls::FormBase*, 4> secondaryWindows() const;

    // The work as a file. Each says what went wrong in a German box and returns false; a file
    // that cannot be opened leaves every window as it was, a failed save the old file.
    bool saveWork(const QString& path);
    bool openWork(const QString& path);
    // "Neu": every window back to its start, no steps, no file.
    void startNewWork();
    WorkSession& session() { return session_; }
    // The file the work was last opened from or saved to; empty for a new work.
    const QString& workFile() const { return workFile_; }

    // The guide "Hilfe > Anleitung" opens, in the language the program speaks.
    static QString guideFile();

private:
    void buildSecondaryWindows();
    // Each secondary window fitted to the screen, cascaded from the one before it.
    void cascadeSecondaryWindows();

    // The menus' items, the title and the question before unsaved changes are lost.
    void connectMenus();
    // Asks to save unsaved changes; true when the work may go (saved or let go).
    bool unsavedWorkMayGo();
    void chooseAndOpen();
    bool chooseAndSave();
    void openRecent(const QString& path);
    // The last works opened or saved, newest first, in the user's settings.
    void rememberRecent(const QString& path);
    void showRecent();
    void showTitle();
    void showAbout();
    void showGuide();
    // "Sprache (Language)" in the help menu: the language of the next start.
    void addLanguageMenu();

    // Every window back to its start, as after "Wiederholen", the decoding window too.
    void returnAllToStart();

    bool fitToScreen_ = false;
    bool unseen_ = false;
    QString workFile_;
    controls::RandomSource random_;
    // Before the windows, which follow it until they are gone.
    work::Work work_;
    controls::AppContext context_;
    WorkSession session_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
};
