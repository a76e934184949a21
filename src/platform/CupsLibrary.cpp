// The print system's library, opened when a print function is first called
// rather than at start (a start that never prints does not load it and the
// many libraries it pulls in); without it each function fails as the library
// does when no print server answers.
#include <cups/cups.h>

#include "platform/LazyLibrary.h"
#include "platform/PrinterList.h"

namespace {
// The one library object that all the forwarders below share. As a function-local static it is
// constructed on the first call, which C++ makes thread-safe, and it does not depend on the order
// in which static objects of other source files are initialized.
dw::LazyLibrary& cups() {
  // The name carries the ABI number 2, which is the name installed for running programs; plain
  // libcups.so usually comes only with the development package.
  static dw::LazyLibrary library("libcups.so.2");
  return library;
}
}  // namespace

// Uses the same object as the forwarders, so a preload serves their later calls. The qualified
// name defines the function declared in namespace dw although this line stands outside it.
void dw::preloadPrintSystem() { cups().preload(); }

// Shorthand that fills in the library object for a function with a result. R is the return type
// and failed the result when the library is not available. params and args are the declared and
// the passed parameters; each list is in parentheses so that its commas do not split the macro's
// arguments. A function without parameters takes (void) and ().
#define DW_CUPS(R, name, failed, params, args) DW_FORWARD(cups(), R, name, failed, params, args)
// The form for functions without a result, which therefore have no failed value to name. Most of
// them free what other calls returned, and those calls give null or a count of 0 when they fail.
#define DW_CUPS_VOID(name, params, args) DW_FORWARD_VOID(cups(), name, params, args)

// The forwarders stand at global scope to match the declarations in cups/cups.h, so types and
// parameter order must agree with that header. Each failed value has to be one that callers
// already read as failure. Here it is the parameter num_options itself: a caller with 2 options
// gets 2 back, and its array still matches the count. cupsGetJobs2 gives -1 because 0 would mean
// an empty queue, while cupsCreateJob gives 0, which is no valid job number.
DW_CUPS(int, cupsAddIntegerOption, num_options, (const char* name, int value, int num_options, cups_option_t** options),
        (name, value, num_options, options))
DW_CUPS(int, cupsAddOption, num_options,
        (const char* name, const char* value, int num_options, cups_option_t** options),
        (name, value, num_options, options))
DW_CUPS(ipp_status_t, cupsCancelJob2, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
        (http_t * http, const char* name, int job_id, int purge), (http, name, job_id, purge))
DW_CUPS(cups_dinfo_t*, cupsCopyDestInfo, nullptr, (http_t * http, cups_dest_t* dest), (http, dest))
DW_CUPS(int, cupsCreateJob, 0,
        (http_t * http, const char* name, const char* title, int num_options, cups_option_t* options),
        (http, name, title, num_options, options))
DW_CUPS(ipp_attribute_t*, cupsFindDestDefault, nullptr,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* option), (http, dest, dinfo, option))
DW_CUPS(ipp_attribute_t*, cupsFindDestSupported, nullptr,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* option), (http, dest, dinfo, option))
DW_CUPS(ipp_status_t, cupsFinishDocument, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, (http_t * http, const char* name),
        (http, name))
DW_CUPS_VOID(cupsFreeDestInfo, (cups_dinfo_t * dinfo), (dinfo))
DW_CUPS_VOID(cupsFreeDests, (int num_dests, cups_dest_t* dests), (num_dests, dests))
DW_CUPS_VOID(cupsFreeJobs, (int num_jobs, cups_job_t* jobs), (num_jobs, jobs))
DW_CUPS_VOID(cupsFreeOptions, (int num_options, cups_option_t* options), (num_options, options))
DW_CUPS(int, cupsGetDestMediaByIndex, 0,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, int n, unsigned flags, cups_size_t* size),
        (http, dest, dinfo, n, flags, size))
DW_CUPS(int, cupsGetDestMediaCount, 0, (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, unsigned flags),
        (http, dest, dinfo, flags))
DW_CUPS(int, cupsGetDestMediaDefault, 0,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, unsigned flags, cups_size_t* size),
        (http, dest, dinfo, flags, size))
DW_CUPS(int, cupsGetDests2, 0, (http_t * http, cups_dest_t** dests), (http, dests))
DW_CUPS(int, cupsGetJobs2, -1, (http_t * http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs),
        (http, jobs, name, myjobs, whichjobs))
DW_CUPS(cups_dest_t*, cupsGetNamedDest, nullptr, (http_t * http, const char* name, const char* instance),
        (http, name, instance))
DW_CUPS(const char*, cupsGetOption, nullptr, (const char* name, int num_options, cups_option_t* options),
        (name, num_options, options))
DW_CUPS(const char*, cupsLastErrorString, "The print system's library (libcups.so.2) cannot be loaded.", (void), ())
DW_CUPS(const char*, cupsLocalizeDestMedia, nullptr,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* info, unsigned flags, cups_size_t* size),
        (http, dest, info, flags, size))
DW_CUPS(const char*, cupsLocalizeDestValue, nullptr,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* info, const char* option, const char* value),
        (http, dest, info, option, value))
DW_CUPS_VOID(cupsSetServer, (const char* server), (server))
DW_CUPS(http_status_t, cupsStartDocument, HTTP_STATUS_ERROR,
        (http_t * http, const char* name, int job_id, const char* docname, const char* format, int last_document),
        (http, name, job_id, docname, format, last_document))
DW_CUPS(http_status_t, cupsWriteRequestData, HTTP_STATUS_ERROR, (http_t * http, const char* buffer, size_t length),
        (http, buffer, length))
DW_CUPS_VOID(httpClose, (http_t * http), (http))
DW_CUPS(http_t*, httpConnect2, nullptr,
        (const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption, int blocking,
         int msec, int* cancel),
        (host, port, addrlist, family, encryption, blocking, msec, cancel))
DW_CUPS(ipp_attribute_t*, ippFindAttribute, nullptr, (ipp_t * ipp, const char* name, ipp_tag_t value_tag),
        (ipp, name, value_tag))
DW_CUPS(ipp_t*, ippGetCollection, nullptr, (ipp_attribute_t * attr, int element), (attr, element))
DW_CUPS(int, ippGetCount, 0, (ipp_attribute_t * attr), (attr))
DW_CUPS(int, ippGetInteger, 0, (ipp_attribute_t * attr, int element), (attr, element))
DW_CUPS(int, ippGetResolution, 0, (ipp_attribute_t * attr, int element, int* yres, ipp_res_t* units),
        (attr, element, yres, units))
DW_CUPS(const char*, ippGetString, nullptr, (ipp_attribute_t * attr, int element, const char** language),
        (attr, element, language))
DW_CUPS(pwg_media_t*, pwgMediaForPPD, nullptr, (const char* ppd), (ppd))
