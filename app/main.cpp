#include "app/startup.h"
#include "files/outputimage.h"

#include "qtsingleapplication.h"

#include <cstdio>

namespace {

constexpr int kSecondStartTimeoutMs = 5000;

} // namespace

int main(int argc, char *argv[])
{
    // Before the application object exists, as the image library wants.
    COutputImage::InitializeImageLibrary(argc > 0 ? argv[0] : nullptr);

    // The id, not the application name: the name is set only once the program knows it is the only instance.
    QtSingleApplication app(QStringLiteral("Varemo"), argc, argv);
    if (app.isRunning()) {
        if (app.sendMessage(QString(), kSecondStartTimeoutMs))
            return 0;
        // The first one holds the lock but does not answer; never end without a word.
        std::fprintf(stderr, "Varemo is already running but did not answer; this start ends.\n");
        return -1;
    }
    return RunApplication(app);
}
