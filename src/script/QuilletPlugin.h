/* The interface between the Quillet engine and a plug-in library: plain C, so a library can be
 * written in any language that exports C functions. A library lives in the engine's plug-in
 * folder and is loaded with dlopen; it stays loaded for the rest of the program's life.
 *
 * Exports:
 *   QuilletCreateLibProc CreateLib   creates one object per call (one per PLUGOBJ item).
 *
 * Methods. A method is called with its object first, then its parameters in script order:
 *   integer parameters   int32_t
 *   string parameters    const char*, the characters followed by a 0 byte; NULL for the empty
 *                        string. The text belongs to the engine and is valid during the call.
 *   integer result       int32_t return value
 *   float result         float return value
 *   string result        the method gets a result slot before its object:
 *                          void m(char** result, void* self, int32_t..., const char* s)
 *                        *result is NULL on entry; the method may store a string allocated with
 *                        malloc, which the engine copies and releases with free. NULL leaves the
 *                        result empty.
 * The signature code a method reports tells the engine which of these forms to call:
 *   0-8       procedure, 0-8 integers            void m(self, i1, ..., in)
 *   20-27     integer function, 0-7 integers     int32_t m(self, i1, ..., in)
 *   40-47     float function, 0-7 integers       float m(self, i1, ..., in)
 *   60-64     procedure, 0-4 integers, a string  void m(self, i1, ..., in, s)
 *   80-84     procedure, 0-4 integers, 2 strings void m(self, i1, ..., in, s1, s2)
 *   100-104   integer function, 0-4 integers and a string
 *   120-124   float function, 0-4 integers and a string
 *   140       string function without parameters void m(result, self)
 *   141-145   string function, 0-4 integers and a string
 *                                                void m(result, self, i1, ..., in, s)
 *
 * The host callback may be called from a method while the script runs: the engine stores the
 * reason and the sender in SCRIPT.CALLREASON and SCRIPT.CALLSENDER and runs the script's main
 * list again. It does nothing while the engine shuts down.
 */
#ifndef QUILLET_PLUGIN_H
#define QUILLET_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The engine as the library sees it: only handed back to the host callback. */
typedef void* QuilletEngine;

typedef void (*QuilletHostCallback)(QuilletEngine engine, int32_t reason, int32_t sender);

/* Any method; the engine casts it to the form its signature code names. */
typedef void (*QuilletMethod)(void);

typedef struct QuilletMethodInfo {
    QuilletMethod Proc; /* NULL: no method of that index, the end of the list */
    int32_t Signature;
} QuilletMethodInfo;

/* Fills `out` for method number `index` (0, 1, ...). The same index gives the same answer. */
typedef void (*QuilletEnumeratorProc)(QuilletMethodInfo* out, void* enumData, int32_t index);

typedef struct QuilletEnumerator {
    QuilletEnumeratorProc Proc;
    void* EnumData; /* handed back to Proc unchanged */
} QuilletEnumerator;

/* Destroys an object CreateLib made; the engine calls it exactly once per object. */
typedef void (*QuilletDestroyProc)(void* instance);

/* The CreateLib export. `dockerHandle` is a window handle for the object's windows, 0 when the
 * host has none. The library stores the new object in *instance (NULL: it could not make one),
 * its method enumerator in *enumerator and the object's destroy function in *destroy. */
typedef void (*QuilletCreateLibProc)(QuilletEngine engine, intptr_t dockerHandle,
                                     QuilletHostCallback hostCallback, void** instance,
                                     QuilletEnumerator* enumerator, QuilletDestroyProc* destroy);

#define QUILLET_CREATE_LIB_EXPORT "CreateLib"

#ifdef __cplusplus
}
#endif

#endif
