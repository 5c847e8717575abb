#pragma once
// The program's run after the single-instance check: identity, font, translation, message tables, splash
// screen, model, main window, event loop and shut-down. Every failure ends in one error box (on standard error
// after a quit signal) and -2.

#include "app/messagetables.h"

#include <QString>

#include <functional>

class QtSingleApplication;

// Shows the failure of a run; the default is the modal stay-on-top message box, with the file and the system's
// reason beneath the message when the settings could not be saved.
using StartupErrorPresenter = std::function<void(int message, const ErrorMessageRecord &record)>;
// Called at the start of every step from 5 to 22 with its number; a test may throw or act from it.
using StartupStepHook = std::function<void(int step)>;

// Names the program and its maker, which name its per-user folders; before the application object, since that
// object locks the data folder. First of all, a file-size limit is made to fail a write rather than end the program.
void SetProgramIdentity();

// Tells the user of a start that did not get its data folder to itself, in a box and on standard error, and gives
// its exit code: a folder in use (by a first program that did not answer, or that runs where this start cannot
// reach it) or one that cannot be made or opened ends the start with kRefusedStartCode; a folder that cannot be
// locked asks whether to start anyway (default No): 0 when the user goes on. 0 at once for a start that holds the
// folder. A user who chose no language, or whose choice cannot be read, is told in the desktop's language.
int ReportUnheldDataFolder(QtSingleApplication &app, const QString &programFolder = QString());
constexpr int kRefusedStartCode = -1;

// Tells the user of a start that holds an existing data folder it cannot use at all (a read-only file system,
// another user's folder, a top folder or store file it may not write, no room for the settings) what stops it and
// what to do, in a box and on standard error, as ReportUnheldDataFolder tells of a folder that cannot be made, and
// gives kRefusedStartCode. A folder it can use only in part (a data group it may not write, a nearly full disk, a
// small file-size limit) is told once in a box, and the start goes on: 0, as at once for a folder it can write.
int ReportUnusableDataFolder(QtSingleApplication &app, const QString &programFolder = QString());

// Runs the program on the application object and returns its exit code: the event loop's code, or -2 after
// the error box. SIGINT, SIGTERM and SIGHUP end the loop with 128 + the signal's number and the run shuts down
// as usual; a second one ends the process at once. After a signal a failure shows no box: its text (with the file
// and the reason when the settings could not be saved) goes to standard error and the run returns -2. programFolder holds the translation files, and its parent the
// manual (default: the program's folder).
int RunApplication(QtSingleApplication &app, const StartupErrorPresenter &presenter = StartupErrorPresenter(),
                   const StartupStepHook &hook = StartupStepHook(), const QString &programFolder = QString());

// The steps of the run, for the hook.
enum StartupStep {
    kStepIdentity = 5,
    kStepFont = 6,
    kStepLanguage = 7,
    kStepTranslation = 8,
    kStepStaticNames = 9,
    kStepMessageTables = 10,
    kStepSplash = 11,
    kStepArguments = 12,
    kStepModel = 13,
    kStepInitialize = 14,
    kStepMainWindow = 15,
    kStepRestore = 16,
    kStepShowWindow = 17,
    kStepActivation = 18,
    kStepEventLoop = 19,
    kStepDestroyWindow = 20,
    kStepDestroyModel = 21,
    kStepDestroyRest = 22,
};
