#pragma once

// Returns once the display server has carried out every request sent to it so far (one round trip).
// Without a display server connection there is nothing to wait for.
void WaitForDisplayServer();
