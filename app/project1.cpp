/*
 * Builds the five windows around one shared context and hands each to the session, which records
 * steps and changes. The constructor fills the context with the work, the message sink and the
 * random generator, then builds the main window; for the other four it only registers a builder.
 * The first request for one of them runs buildSecondaryWindows, which builds all four, has the
 * session follow them, and cascades them if fitWindowsToScreen was called before.
 */
#include "app/project1.h"

#include "blank_window/tform4.h"
#include "controls/fonts.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "packaging/program_icon.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QGuiApplication>

Project1::Project1(controls::MessageSink& messages, std::optional<quint32> seed, bool unseen)
    : unseen_(unseen), random_(seed), session_(*this, messages)
{
    controls::installFontSubstitutions();
    // Every window shows the program's icon, the same one the desktop shows.
    QGuiApplication::setWindowIcon(programIcon());
    context_.work = &work_;
    context_.messages = &session_.sink();
    context_.random = &random_;

    // A restart on its own leaves nothing to save, so it does not mark the work as modified;
    // endStep keeps to the same rule.
    QObject::connect(&work_, &work::Work::changed, &session_, [this](work::Step step) {
        if (step != work::Step::Restart)
            session_.setModified(true);
    });

    form1_ = std::make_unique<TForm1>(context_);
    context_.Form1.set(form1_.get());
    form1_->setAttribute(Qt::WA_DontShowOnScreen, unseen_);
    session_.follow(*form1_);
    connectMenus();
    const auto build = [this] { buildSecondaryWindows(); };
    context_.Form2.setBuilder(build);
    context_.Form3.setBuilder(build);
    context_.Form4.setBuilder(build);
    context_.Form5.setBuilder(build);
}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only declares them.
Project1::~Project1() = default;

void Project1::buildSecondaryWindows()
{
    // The four slots share this builder, so a call after the first build has nothing left to do.
    if (form2_)
        return;
    form2_ = std::make_unique<TForm2>(context_);
    context_.Form2.set(form2_.get());
    form3_ = std::make_unique<TForm3>(context_);
    context_.Form3.set(form3_.get());
    form4_ = std::make_unique<TForm4>(context_);
    context_.Form4.set(form4_.get());
    form5_ = std::make_unique<TForm5>(context_);
    context_.Form5.set(form5_.get());
    // Closing the main window ends the program even while the others are open.
    for (controls::FormBase* secondary : secondaryWindows()) {
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
        secondary->setAttribute(Qt::WA_DontShowOnScreen, unseen_);
        session_.follow(*secondary);
    }
    if (fitToScreen_)
        cascadeSecondaryWindows();
}

void Project1::fitWindowsToScreen()
{
    fitToScreen_ = true;
    form1_->fitIntoScreen();
    // Windows built later are fitted as they are built.
    if (form2_)
        cascadeSecondaryWindows();
}

void Project1::cascadeSecondaryWindows()
{
    // The main window is the first reference: Form2 is placed after it, Form3 after Form2, and so
    // on.
    const controls::FormBase* previous = form1_.get();
    for (controls::FormBase* secondary : secondaryWindows()) {
        secondary->fitIntoScreenAfter(*previous);
        previous = secondary;
    }
}

std::array<controls::FormBase*, 4> Project1::secondaryWindows() const
{
    return {&context_.Form2.frame(), &context_.Form3.frame(), &context_.Form4.frame(), &context_.Form5.frame()};
}

void Project1::showMainWindow()
{
    form1_->show();
}
