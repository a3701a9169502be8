#include "access/CurlLibrary.h"

#include "data/LazyLibrary.h"

namespace velmar::curl {
namespace {

LazyLibrary& Library()
{
    // A static local, so Resolve and LoadError share one loader and its error text.
    static LazyLibrary library({QStringLiteral("libcurl.so.4"), QStringLiteral("libcurl-gnutls.so.4"),
                                QStringLiteral("libcurl.so")});
    return library;
}

// Stand-ins for a library that is not there: everything fails.
CURLcode NoGlobalInit(long) { return CURLE_FAILED_INIT; }
CURL* NoEasyInit() { return nullptr; }
CURLcode NoEasyOption(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoEasyInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
void NoEasyCleanup(CURL*) {}
const char* NoStrerror(CURLcode) { return "the file-transfer library (libcurl) cannot be loaded"; }
// Returns the list unchanged, so a header list built with these calls stays valid to pass to
// slist_free_all.
curl_slist* NoSlistAppend(curl_slist* list, const char*) { return list; }
void NoSlistFree(curl_slist*) {}
CURLM* NoMultiInit() { return nullptr; }
CURLMcode NoMultiHandle(CURLM*, CURL*) { return CURLM_BAD_HANDLE; }
// Reporting zero running transfers makes a perform loop end at once instead of waiting.
CURLMcode NoMultiPerform(CURLM*, int* running)
{
    if (running) *running = 0;
    return CURLM_BAD_HANDLE;
}
CURLMcode NoMultiPoll(CURLM*, struct curl_waitfd[], unsigned int, int, int*) { return CURLM_BAD_HANDLE; }
// No messages and none left, so a loop reading transfer results stops immediately.
CURLMsg* NoInfoRead(CURLM*, int* left)
{
    if (left) *left = 0;
    return nullptr;
}
// Nothing was created, so cleanup succeeds.
CURLMcode NoMultiCleanup(CURLM*) { return CURLM_OK; }

// Positional initialiser: the order must match the fields of Functions; NoMultiHandle fills both
// add_handle and remove_handle.
const Functions stand_ins = {NoGlobalInit,  NoEasyInit,     NoEasyOption,   NoEasyInfo,    NoEasyCleanup,
                             NoStrerror,    NoSlistAppend,  NoSlistFree,    NoMultiInit,   NoMultiHandle,
                             NoMultiHandle, NoMultiPerform, NoMultiPoll,    NoInfoRead,    NoMultiCleanup};

Functions Resolve()
{
    LazyLibrary& lib = Library();
    Functions f{};
    const bool complete =
        lib.Resolve(f.global_init, "curl_global_init") &
        lib.Resolve(f.easy_init, "curl_easy_init") &
        lib.Resolve(f.easy_setopt, "curl_easy_setopt") &
        lib.Resolve(f.easy_getinfo, "curl_easy_getinfo") &
        lib.Resolve(f.easy_cleanup, "curl_easy_cleanup") &
        lib.Resolve(f.easy_strerror, "curl_easy_strerror") &
        lib.Resolve(f.slist_append, "curl_slist_append") &
        lib.Resolve(f.slist_free_all, "curl_slist_free_all") &
        lib.Resolve(f.multi_init, "curl_multi_init") &
        lib.Resolve(f.multi_add_handle, "curl_multi_add_handle") &
        lib.Resolve(f.multi_remove_handle, "curl_multi_remove_handle") &
        lib.Resolve(f.multi_perform, "curl_multi_perform") &
        lib.Resolve(f.multi_poll, "curl_multi_poll") &
        lib.Resolve(f.multi_info_read, "curl_multi_info_read") &
        lib.Resolve(f.multi_cleanup, "curl_multi_cleanup");
    // All or nothing: a table with some real and some missing functions is never returned.
    return complete ? f : stand_ins;
}

} // namespace

const Functions& Api()
{
    static const Functions functions = Resolve();
    return functions;
}

bool Available() { return Api().easy_init != NoEasyInit; }

QString LoadError()
{
    return Available() ? QString() : (Library().Error().isEmpty() ? QString::fromUtf8(NoStrerror(CURLE_FAILED_INIT))
                                                                  : Library().Error());
}

} // namespace velmar::curl
