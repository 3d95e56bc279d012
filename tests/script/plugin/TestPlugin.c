/* A plug-in for the engine tests. Its methods write what they received into TestPluginLog, one
 * line per call, naming their object by its creation number, so a test sees whether the object
 * and the values arrived. Built twice: in full, and with TEST_PLUGIN_METHODS 3 for the end of
 * the method list. */
#include "QuilletPlugin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef TEST_PLUGIN_METHODS
#define TEST_PLUGIN_METHODS 6
#endif

typedef struct TestObject {
    int Number;
    int InCallback;
    QuilletEngine Engine;
    QuilletHostCallback Callback;
} TestObject;

__attribute__((visibility("default"))) char TestPluginLog[4096];
__attribute__((visibility("default"))) int TestPluginCreated;
__attribute__((visibility("default"))) int TestPluginDestroyed;

/* "NAME OBJECT A B S", S "(null)" for a null string */
static void Note(const char* name, void* self, int a, int b, const char* s) {
    const size_t used = strlen(TestPluginLog);
    snprintf(TestPluginLog + used, sizeof TestPluginLog - used, "%s %d %d %d %s\n", name,
             ((TestObject*)self)->Number, a, b, s ? s : "(null)");
}

/* code 2 */
static void Pair(void* self, int32_t a, int32_t b) {
    Note("pair", self, a, b, NULL);
}

/* code 21 */
static int32_t Twice(void* self, int32_t a) {
    Note("twice", self, a, 0, NULL);
    return 2 * a;
}

/* code 40 */
static float Half(void* self) {
    Note("half", self, 0, 0, NULL);
    return 2.5f;
}

/* code 61 */
static void Text(void* self, int32_t a, const char* s) {
    Note("text", self, a, 0, s);
}

/* code 141: the string in angle brackets; nothing for the empty string */
static void Wrap(char** result, void* self, const char* s) {
    Note("wrap", self, 0, 0, s);
    if (!s) return;
    *result = malloc(strlen(s) + 3);
    sprintf(*result, "<%s>", s);
}

/* code 2: runs the script again through the host, once */
static void CallBack(void* self, int32_t reason, int32_t sender) {
    TestObject* object = self;
    Note("callback", self, reason, sender, NULL);
    if (object->InCallback) return;
    object->InCallback = 1;
    object->Callback(object->Engine, reason, sender);
    object->InCallback = 0;
}

static const QuilletMethodInfo Methods[] = {
    {(QuilletMethod)Pair, 2},  {(QuilletMethod)Twice, 21}, {(QuilletMethod)Half, 40},
    {(QuilletMethod)Text, 61}, {(QuilletMethod)Wrap, 141}, {(QuilletMethod)CallBack, 2},
};

static void Enumerate(QuilletMethodInfo* out, void* enumData, int32_t index) {
    (void)enumData;
    const QuilletMethodInfo end = {NULL, 0};
    *out = index >= 0 && index < TEST_PLUGIN_METHODS ? Methods[index] : end;
}

static void Destroy(void* instance) {
    ++TestPluginDestroyed;
    free(instance);
}

__attribute__((visibility("default"))) void
CreateLib(QuilletEngine engine, intptr_t dockerHandle, QuilletHostCallback hostCallback,
          void** instance, QuilletEnumerator* enumerator, QuilletDestroyProc* destroy) {
    (void)dockerHandle;
    TestObject* object = calloc(1, sizeof *object);
    object->Number = ++TestPluginCreated;
    object->Engine = engine;
    object->Callback = hostCallback;
    *instance = object;
    enumerator->Proc = Enumerate;
    enumerator->EnumData = NULL;
    *destroy = Destroy;
}
