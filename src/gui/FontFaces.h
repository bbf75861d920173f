#pragma once

// Maps the window definitions' face names onto installed faces, once at start-up.
void InstallFontSubstitutions();
