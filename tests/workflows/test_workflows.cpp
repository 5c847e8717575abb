// The user's workflows through the real program, offscreen, with the simulators in manual delivery: one test
// function per run, each in a fresh HOME.
#include "workflowruns.h"
#include "workflowsteps.h"

#include "tests/gui/programfixture.h"
#include "tests/gui/textfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QTemporaryDir>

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

    // The answer to a file dialog opens the path it types, even where the dialog's list still selects a folder, as
    // names typed before the dialog had the keyboard leave theirs selected: the dialog would take that folder over
    // the typed name, open it and clear the field.
    void fileDialogOpensTheTypedPath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile file(dir.filePath(QStringLiteral("chart.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Not given the keyboard, as before the window system hands it over.
        dialog.setAttribute(Qt::WA_ShowWithoutActivating);
        QString problem = QStringLiteral("not answered");
        ModalAnswer answer([&](QWidget *modal) {
            auto *view = modal->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
            if (!model) {
                problem = QStringLiteral("no list");
                return;
            }
            const QModelIndex folder = model->index(dir.filePath(QStringLiteral("folder")));
            view->selectionModel()->select(folder, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            problem = AnswerFileDialog(modal, file.fileName());
        });
        const int result = dialog.exec();
        QCOMPARE(problem, QString());
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles(), QStringList{file.fileName()});
    }
};

VAREMO_PROGRAM_TEST_MAIN(TestWorkflows)
#include "test_workflows.moc"
