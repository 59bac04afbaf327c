# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
