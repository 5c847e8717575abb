// The user's workflows through the real program, offscreen, with the simulators in manual delivery: one test
// function per run, each in a fresh HOME.
#include "workflowruns.h"
#include "workflowsteps.h"

#include "tests/gui/programfixture.h"
#include "tests/gui/textfit.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <functional>

namespace {

void Play(const char *name, const std::function<void(WorkflowRun &)> &runFunction)
{
    WorkflowRun run(QString::fromLatin1(name));
    // Where the screenshot entry takes a picture, every shown text is whole.
    run.CheckAtShots([](const QString &screen) {
        QStringList cut;
        for (QWidget *window : QApplication::topLevelWidgets())
            cut << FindCutTexts(window);
        return cut.isEmpty() ? QString() : screen + QStringLiteral(": cut text: ") + cut.join(QStringLiteral("; "));
    });
    runFunction(run);
    QVERIFY2(!run.Failed(), qPrintable(run.Failure()));
}

} // namespace

class TestWorkflows : public QObject
{
    Q_OBJECT

private slots:
    void startup() { Play("startup", RunStartup); }
    void charts() { Play("charts", RunCharts); }
    void freeform() { Play("freeform", RunFreeform); }
    void settings() { Play("settings", RunSettings); }
    void density() { Play("density", RunDensity); }
    void handheld() { Play("handheld", RunHandheld); }

    // A state that comes later than a wait once gave itself (30 s), as on a loaded machine, is still waited for:
    // only a step's limit ends a wait. The lateness is what is tested, so it is a time.
    void waitsAsLongAsTheStateTakes()
    {
        WorkflowRun run(QStringLiteral("late"));
        bool came = false;
        QTimer::singleShot(35000, [&came] { came = true; });
        QVERIFY(run.WaitFor([&came] { return came; }));
    }
};

VAREMO_PROGRAM_TEST_MAIN(TestWorkflows)
#include "test_workflows.moc"
