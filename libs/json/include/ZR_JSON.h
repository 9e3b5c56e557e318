#pragma once

/*
 * libZR_JSON, C interface: JSON values over jansson.
 *
 * - C linkage; no exception and no class object crosses this interface.
 * - A ZR_JSON is a jansson value (json_t) and may be handed to jansson itself. Values carry
 *   jansson's reference count; the static true, false and null values count -1 and are never
 *   freed. A value that a function returns new belongs to the caller, who releases it with
 *   ZR_JSON_DecRef.
 * - Text is UTF-8. Text that the library returns new (dumps) is released with ZR_JSON_Free.
 * - Status results are 0 for success and -1 for failure; boolean queries return 1 or 0.
 * - Loading accepts an object or an array at the top level with nothing but white space after
 *   it; a repeated key keeps its last value. Dumps indent by 4, sort the keys and accept any
 *   value at the top level.
 * - The forms whose names end in New take over the caller's reference to the value they are
 *   given, also when they fail; the others take a reference of their own.
 */

#include <stddef.h>
#include <stdio.h>

#if defined(__GNUC__)
#define ZR_JSON_API __attribute__((visibility("default")))
#else
#define ZR_JSON_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct json_t ZR_JSON;

/* Value types, as ZR_JSON_Typeof returns them. */
enum ZR_JSON_Type
{
    ZR_JSON_OBJECT = 0,
    ZR_JSON_ARRAY = 1,
    ZR_JSON_STRING = 2,
    ZR_JSON_INTEGER = 3,
    ZR_JSON_REAL = 4,
    ZR_JSON_TRUE = 5,
    ZR_JSON_FALSE = 6,
    ZR_JSON_NULL = 7
};

/* "1.1.2 (Mmm dd yyyy hh:mm:ss)" with the build date and time. */
ZR_JSON_API const char* libZR_JSON_Version(void);

/* 0x01010002: one byte per part, major in bits 24-31, minor in 16-23, patch in 0-7. */
ZR_JSON_API unsigned int libZR_JSON_VersionNumber(void);

/* A block of the library's heap, NULL when out of memory; released with ZR_JSON_Free, which
 * ignores NULL. */
ZR_JSON_API void* ZR_JSON_Alloc(size_t size);
ZR_JSON_API void ZR_JSON_Free(void* block);

/* The value's reference count; -1 for NULL and for the static values. */
ZR_JSON_API long long ZR_JSON_RefCount(const ZR_JSON* value);

/* A new value parsed from UTF-8 text; NULL for NULL or invalid text. */
ZR_JSON_API ZR_JSON* ZR_JSON_LoadString(const char* text);

/* A new value loaded from the file: a UTF-8 byte-order mark is skipped, UTF-16 text (FE FF or
 * FF FE first) is refused. NULL for a NULL path or any failure. */
ZR_JSON_API ZR_JSON* ZR_JSON_LoadFileName(const char* path);

/* A new text of the value, released with ZR_JSON_Free; NULL for NULL or failure. */
ZR_JSON_API char* ZR_JSON_DumpString(const ZR_JSON* value);

/* Writes the value's text as the file's whole content. A regular file is replaced only once the
 * text is completely written, so a failed dump leaves the former file as it was. 0 on success,
 * -1 for a NULL argument, a file that cannot be written or a write error. */
ZR_JSON_API int ZR_JSON_DumpFileName(const ZR_JSON* value, const char* path);

/* Writes the value's text to an open stream; 0 on success, -1 for NULL or a write error. */
ZR_JSON_API int ZR_JSON_DumpFileStream(const ZR_JSON* value, FILE* stream);

/* The type number (enum ZR_JSON_Type); -1 for NULL. */
ZR_JSON_API int ZR_JSON_Typeof(const ZR_JSON* value);

/* 1 when the value has the type, 0 otherwise and for NULL. */
ZR_JSON_API int ZR_JSON_IsObject(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsArray(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsString(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsInteger(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsReal(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsTrue(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsFalse(const ZR_JSON* value);
ZR_JSON_API int ZR_JSON_IsNull(const ZR_JSON* value);

/* The constants 1, 0 and 0. */
ZR_JSON_API int ZR_JSON_TrueValue(void);
ZR_JSON_API int ZR_JSON_FalseValue(void);
ZR_JSON_API int ZR_JSON_NullValue(void);

/* 1 for true, 0 for false, -1 for any other value and for NULL. */
ZR_JSON_API int ZR_JSON_BooleanValue(const ZR_JSON* value);

/* Reference counting; both accept NULL. IncRef returns the value. */
ZR_JSON_API ZR_JSON* ZR_JSON_IncRef(ZR_JSON* value);
ZR_JSON_API void ZR_JSON_DecRef(ZR_JSON* value);

/* Objects. A NULL object or key makes a setter fail with -1 and change nothing (SetNew still
 * releases the value it was given). */
ZR_JSON_API ZR_JSON* ZR_JSON_Object(void);
ZR_JSON_API int ZR_JSON_ObjectSet(ZR_JSON* object, const char* key, ZR_JSON* value);
ZR_JSON_API int ZR_JSON_ObjectSetNew(ZR_JSON* object, const char* key, ZR_JSON* value);
ZR_JSON_API ZR_JSON* ZR_JSON_ObjectGet(const ZR_JSON* object, const char* key);
ZR_JSON_API size_t ZR_JSON_ObjectSize(const ZR_JSON* object);

/* Members in the order they were added. An iterator stays valid until its member is removed. */
ZR_JSON_API void* ZR_JSON_ObjectIter(ZR_JSON* object);
ZR_JSON_API void* ZR_JSON_ObjectIterAt(ZR_JSON* object, const char* key);
ZR_JSON_API void* ZR_JSON_ObjectIterNext(ZR_JSON* object, void* iterator);
ZR_JSON_API const char* ZR_JSON_ObjectIterKey(void* iterator);
ZR_JSON_API ZR_JSON* ZR_JSON_ObjectIterValue(void* iterator);
ZR_JSON_API int ZR_JSON_ObjectIterSet(ZR_JSON* object, void* iterator, ZR_JSON* value);
ZR_JSON_API int ZR_JSON_ObjectIterSetNew(ZR_JSON* object, void* iterator, ZR_JSON* value);

/* Arrays. A NULL array makes every operation fail with -1. */
ZR_JSON_API ZR_JSON* ZR_JSON_Array(void);
ZR_JSON_API int ZR_JSON_ArraySet(ZR_JSON* array, size_t index, ZR_JSON* value);
ZR_JSON_API int ZR_JSON_ArraySetNew(ZR_JSON* array, size_t index, ZR_JSON* value);
ZR_JSON_API ZR_JSON* ZR_JSON_ArrayGet(const ZR_JSON* array, size_t index);
ZR_JSON_API size_t ZR_JSON_ArraySize(const ZR_JSON* array);
ZR_JSON_API int ZR_JSON_ArrayAppend(ZR_JSON* array, ZR_JSON* value);
ZR_JSON_API int ZR_JSON_ArrayAppendNew(ZR_JSON* array, ZR_JSON* value);
ZR_JSON_API int ZR_JSON_ArrayRemove(ZR_JSON* array, size_t index);
ZR_JSON_API int ZR_JSON_ArrayClear(ZR_JSON* array);

/* Strings: a new string or a set text must be valid UTF-8 (NULL and -1 otherwise). */
ZR_JSON_API ZR_JSON* ZR_JSON_String(const char* text);
ZR_JSON_API int ZR_JSON_StringSet(ZR_JSON* string, const char* text);
ZR_JSON_API const char* ZR_JSON_StringValue(const ZR_JSON* string);

/* Integers are 64-bit; the plain forms take an int and read the low 32 bits. */
ZR_JSON_API ZR_JSON* ZR_JSON_Integer(int number);
ZR_JSON_API ZR_JSON* ZR_JSON_Integer64(long long number);
ZR_JSON_API int ZR_JSON_IntegerSet(ZR_JSON* integer, int number);
ZR_JSON_API int ZR_JSON_Integer64Set(ZR_JSON* integer, long long number);
ZR_JSON_API int ZR_JSON_IntegerValue(const ZR_JSON* integer);
ZR_JSON_API long long ZR_JSON_Integer64Value(const ZR_JSON* integer);

/* Reals must be finite (NULL and -1 otherwise). */
ZR_JSON_API ZR_JSON* ZR_JSON_Real(double number);
ZR_JSON_API int ZR_JSON_RealSet(ZR_JSON* real, double number);
ZR_JSON_API double ZR_JSON_RealValue(const ZR_JSON* real);

/* The static values. */
ZR_JSON_API ZR_JSON* ZR_JSON_True(void);
ZR_JSON_API ZR_JSON* ZR_JSON_False(void);
ZR_JSON_API ZR_JSON* ZR_JSON_Null(void);
ZR_JSON_API ZR_JSON* ZR_JSON_Boolean(int value);

#ifdef __cplusplus
}
#endif
