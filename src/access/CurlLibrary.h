#pragma once
// libcurl, loaded at the first transfer (see data/LazyLibrary.h). Include
// this instead of <curl/curl.h>: the curl_* calls below then go through the
// loaded library. When it cannot be loaded, every call fails as libcurl
// reports failures (a null handle, an error code), so a transfer ends with
// its error instead of the program.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QString>

namespace velmar::curl {

struct Functions {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

// The library's functions (stand-ins that fail when it cannot be loaded).
const Functions& Api();
// Whether the library could be loaded, and why not.
bool Available();
QString LoadError();

} // namespace velmar::curl

// (curl.h may define some of these names as macros of its own.)
#undef curl_easy_setopt
#undef curl_easy_getinfo
#define curl_global_init velmar::curl::Api().global_init
#define curl_easy_init velmar::curl::Api().easy_init
#define curl_easy_setopt velmar::curl::Api().easy_setopt
#define curl_easy_getinfo velmar::curl::Api().easy_getinfo
#define curl_easy_cleanup velmar::curl::Api().easy_cleanup
#define curl_easy_strerror velmar::curl::Api().easy_strerror
#define curl_slist_append velmar::curl::Api().slist_append
#define curl_slist_free_all velmar::curl::Api().slist_free_all
#define curl_multi_init velmar::curl::Api().multi_init
#define curl_multi_add_handle velmar::curl::Api().multi_add_handle
#define curl_multi_remove_handle velmar::curl::Api().multi_remove_handle
#define curl_multi_perform velmar::curl::Api().multi_perform
#define curl_multi_poll velmar::curl::Api().multi_poll
#define curl_multi_info_read velmar::curl::Api().multi_info_read
#define curl_multi_cleanup velmar::curl::Api().multi_cleanup
