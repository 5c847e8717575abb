#include "app/startup.h"
#include "files/outputimage.h"

#include "qtsingleapplication.h"

namespace {

constexpr int kSecondStartTimeoutMs = 5000;

} // namespace

int main(int argc, char *argv[])
{
    // Before the application object exists, as the image library wants.
    COutputImage::InitializeImageLibrary(argc > 0 ? argv[0] : nullptr);

    // The names before the application object: they name the data folder that it locks.
    SetProgramIdentity();
    QtSingleApplication app(QStringLiteral("Varemo"), argc, argv);
    // A second start on the data folder brings the first window forward and ends.
    if (app.isRunning() && app.sendMessage(QString(), kSecondStartTimeoutMs))
        return 0;
    int refused = ReportUnheldDataFolder(app);
    if (refused == 0)
        refused = ReportUnusableDataFolder(app);
    if (refused != 0)
        return refused;
    return RunApplication(app);
}
