#pragma once
// The program's version as the splash screen and the About dialog show it; the build reads it from here for the
// cover of the manual, so the two cannot differ.
#define VAREMO_VERSION_TEXT "1.60.0008"
