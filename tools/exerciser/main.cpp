// Random use of the five windows, seeded, with checks after every action:
//   vic-exerciser [--seed S] [--seeds N] [--actions N] [--trace]
// runs the seeds S, S+1, ... S+N-1 (default 1 and 1) with N actions each (default 5000).
// A finding prints the seed, the action and the command that replays it, and the exit
// status is 1. Built with the sanitizers, their reports also name the seed and action.
#include "tools/exerciser/exerciser.h"

#include "app/project1.h"
#include "decode_window/tform5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Decides which of two ways reports the current action: the sanitizer's death callback or the
// signal handlers below.
#define VIC_WITH_SANITIZERS 1
#endif

namespace {

// What runs now, kept ready as plain bytes: a sanitizer's death or a fatal signal may
// only write it out. A signal handler has no other way to reach it than a file-level
// buffer.
char currentAction[1024] = "before the first action\n";

// Runs inside a signal handler or a dying sanitizer, so it uses only write and strlen, which
// neither allocate nor take locks. The results are stored just to satisfy the unused-result check.
void reportCurrentAction()
{
    const char prefix[] = "vic-exerciser: stopped during ";
    [[maybe_unused]] auto a = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    [[maybe_unused]] auto b = write(STDERR_FILENO, currentAction, std::strlen(currentAction));
}

#ifndef VIC_WITH_SANITIZERS
void onFatalSignal(int signal)
{
    reportCurrentAction();
    // With the default action restored, raising the signal again ends the process with its
    // original signal, so the caller sees the true cause. Merely returning after a memory fault
    // would run the faulting instruction again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

// The offscreen platform notes each raise and keyboard grab of a popup; nothing else of
// Qt's output is hidden.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // An installed handler replaces Qt's own output, so whatever is not dropped here has to be
    // printed below.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void installCrashReport()
{
#ifdef VIC_WITH_SANITIZERS
    // Fatal signals are left to the sanitizer in this build, so that its own report is printed as
    // well.
    __sanitizer_set_death_callback(reportCurrentAction);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onFatalSignal);
#endif
}

// Called before the action is performed, so a crash during it finds its own description in the
// buffer and not the previous one's.
void rememberAction(std::uint64_t seed, long long index, const QString& description)
{
    // Indexes start at 0 while --actions is a count, so replaying action 41 takes 42 actions. The
    // description is cut to keep a long one from crowding out the replay line. All values go into
    // one arg call, so a "%1" inside the description is not itself replaced.
    const QByteArray line = QStringLiteral("seed %1 action %2: %3\n  replay: vic-exerciser --seed %1 --actions %4\n")
                                .arg(QString::number(seed), QString::number(index), description.left(300),
                                     QString::number(index + 1))
                                .toUtf8();
    // Passing the line through "%s" keeps percent signs in it from being read as formats; what
    // exceeds the buffer is cut off and the end is still terminated.
    std::snprintf(currentAction, sizeof currentAction, "%s", line.constData());
}

void printFinding(const exerciser::Finding& finding)
{
    std::fprintf(stderr, "vic-exerciser: FINDING with seed %llu at action %lld: %s\n",
                 static_cast<unsigned long long>(finding.seed), finding.actionIndex, qPrintable(finding.action));
    for (const QString& breach : finding.breaches)
        std::fprintf(stderr, "  %s\n", qPrintable(breach));
    std::fprintf(stderr, "  the actions up to it:\n");
    for (const QString& action : finding.recentActions)
        std::fprintf(stderr, "    %s\n", qPrintable(action));
    std::fprintf(stderr, "  replay: vic-exerciser --seed %llu --actions %lld --trace\n",
                 static_cast<unsigned long long>(finding.seed), finding.actionIndex + 1);
}

// The step whose success main counts to tell in how many seeds a decoding reached the plain text.
const QString kPlainTextStep = QStringLiteral("Form5.BitBtn6");

// How far the decodings got, step by step, and what their digits were held to.
QString decodingFigures(exerciser::Exerciser& exerciser)
{
    const exerciser::RunFigures& figures = exerciser.figures();
    QStringList steps;
    for (const QString& step : exerciser::procedureSteps()) {
        if (!step.startsWith(QLatin1String("Form5.")))
            continue;
        const TForm5& form5 = exerciser.project().form5();
        // The part after the dot is the object name: "Form5.BitBtn6" looks up "BitBtn6". If no
        // such button is found, the step's full name is printed in place of its label.
        const auto* button = form5.findChild<const QPushButton*>(step.section(u'.', 1));
        // Successes are keyed by the bare step name, presses by the name with "click " in front. A
        // step that never occurred has no entry and counts as 0.
        steps << QStringLiteral("%1 %2 of %3")
                     .arg(button ? u'"' + button->text() + u'"' : step)
                     .arg(figures.decodingStepsDone.value(step))
                     .arg(figures.uses.value(QStringLiteral("click ") + step));
    }
    QStringList handOvers;
    for (auto it = figures.handOvers.cbegin(); it != figures.handOvers.cend(); ++it)
        handOvers << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    QStringList undecodable;
    for (auto it = figures.finishedUndecodable.cbegin(); it != figures.finishedUndecodable.cend(); ++it)
        undecodable << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    // The first arg call fills %1 and %2 together; each later one fills the lowest number left, so
    // the calls must keep the order of the placeholders.
    return QStringLiteral("  decoding steps done of pressed: %1\n"
                          "  handed to the decoding window: %2 (%3 with matching key material); plain texts checked: "
                          "%4\n"
                          "  finished messages decoded back by the core: %5; not decodable: %6\n")
        .arg(steps.join(QStringLiteral(", ")), handOvers.join(QStringLiteral(", ")))
        .arg(figures.matchingHandOvers)
        .arg(figures.plainTextsChecked)
        .arg(figures.finishedDecoded)
        .arg(undecodable.isEmpty() ? QStringLiteral("none") : undecodable.join(QStringLiteral(", ")));
}

// Status 2 keeps a wrong command line apart from a finding, which ends with 1.
int usage()
{
    std::fputs("usage: vic-exerciser [--seed S] [--seeds N] [--actions N] [--trace]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to happen before the QApplication is constructed, as that is when Qt picks its platform
    // plugin. A value already set is kept, so the windows can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInstallMessageHandler(dropPlatformNotes);
    installCrashReport();

    unsigned long long firstSeed = 1;
    long long seeds = 1;
    long long actions = 5000;
    bool trace = false;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        bool ok = true;
        // This is the only option without a value, so it is tested before the check that another
        // argument follows. The others take that argument by advancing i.
        if (arguments[i] == QLatin1String("--trace"))
            trace = true;
        else if (i + 1 >= arguments.size())
            return usage();
        else if (arguments[i] == QLatin1String("--seed"))
            firstSeed = arguments[++i].toULongLong(&ok);
        else if (arguments[i] == QLatin1String("--seeds"))
            seeds = arguments[++i].toLongLong(&ok);
        else if (arguments[i] == QLatin1String("--actions"))
            actions = arguments[++i].toLongLong(&ok);
        else
            return usage();
        // Zero actions are accepted, but at least one seed must run.
        if (!ok || seeds < 1 || actions < 0)
            return usage();
    }

    QElapsedTimer clock;
    clock.start();
    long long total = 0;
    long long seedsWithPlainText = 0;
    for (unsigned long long seed = firstSeed; seed < firstSeed + static_cast<unsigned long long>(seeds); ++seed) {
        QElapsedTimer seedClock;
        seedClock.start();
        // A new exerciser for each seed starts the program afresh, so any seed can be replayed
        // alone without those before it.
        exerciser::Exerciser exerciser(seed);
        exerciser.onAction([seed, trace](long long index, const QString& description) {
            // Remembered before it is traced, so the crash report is ready even when tracing is
            // off.
            rememberAction(seed, index, description);
            if (trace)
                std::printf("%llu:%lld %s\n", seed, index, qPrintable(description));
        });
        const std::optional<exerciser::Finding> finding = exerciser.run(actions);
        const exerciser::RunFigures& figures = exerciser.figures();
        total += figures.actions;
        // The first finding ends the whole run; later seeds are not tried.
        if (finding) {
            printFinding(*finding);
            return 1;
        }
        QStringList stepCounts;
        for (const QString& step : exerciser::procedureSteps())
            stepCounts << QStringLiteral("%1 %2").arg(step).arg(figures.uses.value(QStringLiteral("click ") + step));
        std::printf("seed %llu: %lld actions, %d program runs, %lld messages answered, %.1f s\n  steps pressed: %s\n",
                    seed, figures.actions, figures.programRuns, figures.messages, double(seedClock.elapsed()) / 1000,
                    qPrintable(stepCounts.join(QStringLiteral(", "))));
        std::printf("%s", qPrintable(decodingFigures(exerciser)));
        // Figures of finished seeds would otherwise sit in the buffer when output goes to a pipe,
        // and be lost if a later seed crashes.
        std::fflush(stdout);
        if (figures.decodingStepsDone.value(kPlainTextStep) > 0)
            ++seedsWithPlainText;
    }
    // Leaks are looked for when the process ends, after every seed has run.
    const QByteArray end = QStringLiteral("the leak check at the end of seeds %1 to %2\n  replay: vic-exerciser --seed %1 "
                                          "--seeds %3 --actions %4\n")
                               .arg(QString::number(firstSeed), QString::number(firstSeed + quint64(seeds) - 1),
                                    QString::number(seeds), QString::number(actions))
                               .toUtf8();
    // The buffer still names the last action, which a leak report after main returns would wrongly
    // blame; this text names the whole range of seeds instead.
    std::snprintf(currentAction, sizeof currentAction, "%s", end.constData());
    // A single seed has already printed its own figures, so the summary would add little.
    if (seeds > 1)
        std::printf("vic-exerciser: %lld seeds, %lld actions, no findings, \"Klartext\" done in %lld of the seeds, "
                    "%.1f s\n",
                    seeds, total, seedsWithPlainText, double(clock.elapsed()) / 1000);
    return 0;
}
