#pragma once

namespace zrjson {

// A copy of a member key that the handle keeps for itself; NULL for NULL or when out of memory.
char* CopyKey(const char* key);
void FreeKey(char* key);

} // namespace zrjson
