#pragma once

// Qt SQL's own warnings ("QSqlQuery::exec: database not open", a connection removed while in use, a server's
// notices) say nothing a user can act on, and each failure they go with reaches the user as the store's own
// error: they are kept out of the terminal. Every other message goes on to the handler before. Once per process.
void KeepSqlWarningsOut();
