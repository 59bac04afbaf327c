/*
 * Runs the shared text control contract tests against a newly made TextBuffer for each case.
 */
#include "document/text_buffer.h"

#include "support/text_control_contract.h"

INSTANTIATE_TEST_SUITE_P(
    Buffer, TextControlContract,
    corvel::test::TextControlContractCases({"TextBuffer", [] { return std::make_unique<corvel::TextBuffer>(); }}),
    corvel::test::TextControlContractName);
