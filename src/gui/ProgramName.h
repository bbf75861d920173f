#pragma once

// Names the program "TAVORN Lite" for the desktop, once the application object exists.
void NameTheProgram();
