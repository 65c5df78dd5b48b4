// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Marks a class or function that the shared library offers its hosts. The library is compiled
// with hidden visibility, so whatever is not marked stays out of its dynamic symbol table: hosts
// link against the declarations of the installed headers and nothing else.
#define VUEKIT07_EXPORT Q_DECL_EXPORT
