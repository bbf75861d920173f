#pragma once

// Whether an X display can be reached now (DISPLAY set and the server answering).
bool DisplayReachable();
