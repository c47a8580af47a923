#pragma once

// After the database opened: a file (or folder) that cannot be written is reported
// before the login, so that no one enters documents that cannot be saved. True when
// it was reported.
bool reportReadOnlyDatabase();
