"""The layer check catches what it is there for: a forbidden include planted in a copy of today's tree fails the
check with the file and the include named, and an allowed one does not."""
import os
import shutil
import tempfile
import unittest

import check_layers

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")


class PlantedIncludes(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, scratch)
        self.src = os.path.join(scratch, "src")
        shutil.copytree(SRC, self.src)

    def plant(self, path, line):
        full = os.path.join(self.src, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "a", encoding="utf-8") as file:
            file.write(line + "\n")

    def test_forbidden_includes_fail_naming_file_and_include(self):
        for path, include, expected in [
            # The contract includes nothing of the client.
            ("norix/marshalling/JsonReader.cpp", '"cli/OrvaneCLI.h"', "which marshalling may not include"),
            ("servicecontract/model/vault/VaultRecord.h", '"cli/print/GroupPrinter.h"',
             "which servicecontract may not include"),
            ("norix/commons/Utf8.h", '"servicecontract/model/OrvaneError.h"', "which commons may not include"),
            ("norix/spi/ContractService.h", '"servicecontract/model/OrvaneError.h"', "which spi may not include"),
            # Inside the contract's base the arrows point down only, so no two of its areas include each other.
            ("norix/commons/Text.h", '"norix/marshalling/ValueTypes.h"', "which commons may not include"),
            ("norix/commons/Utf8.cpp", '"../marshalling/ValueTypes.h"', "which commons may not include"),
            ("norix/marshalling/Record.h", '"norix/restcontract/Linkable.h"', "which marshalling may not include"),
            ("norix/restcontract/Link.h", '"norix/spi/ContractService.h"', "which restcontract may not include"),
            # rest/ reaches neither the credential service nor the printers, and of the storage only the record.
            ("cli/rest/HttpClient.cpp", '"cli/auth/CredentialServiceImpl.h"', "which rest may not include"),
            ("cli/rest/GroupRestClient.cpp", '"cli/print/GroupPrinter.h"', "which rest may not include"),
            ("cli/rest/VaultRestClient.cpp", '"cli/storage/StoredCredentials.h"', "which rest may not include"),
            # storage/ includes nothing above it.
            ("cli/storage/StorageEngine.cpp", '"cli/rest/HttpClient.h"', "which storage may not include"),
            ("cli/storage/StoredCredential.cpp", '"cli/Services.h"', "which storage may not include"),
            # No resource command includes a storage header, not even by a relative path.
            ("cli/query/QueryGroupsCommand.cpp", '"cli/storage/StoredCredential.h"', "which query may not include"),
            ("cli/vault/AbstractVaultCommand.cpp", '"../storage/StorageEngine.h"', "which vault may not include"),
            ("cli/provisioning/ReadPasswordCommand.cpp", "<cli/storage/StorageEngine.h>",
             "which provisioning may not include"),
            # Nothing slips past as an unknown file or a folder missing from the table.
            ("cli/rest/HttpClient.cpp", '"cli/storage/Gone.h"', "which is no file of src/"),
        ]:
            with self.subTest(path=path, include=include):
                self.setUp()
                self.plant(path, "#include " + include)
                problems = check_layers.check(self.src)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(f"src/{path}:", problems[0])
                self.assertIn(include.strip('"<>'), problems[0])
                self.assertIn(expected, problems[0])

    def test_a_folder_missing_from_the_table_fails(self):
        for path in ["cli/cache/Cache.h", "norix/cache/Cache.h", "norix/Cache.h"]:
            with self.subTest(path=path):
                self.setUp()
                self.plant(path, "#pragma once")
                self.assertEqual(check_layers.check(self.src), [f"src/{path}: in no area of the layer table"])

    def test_allowed_includes_pass(self):
        for path, include in [
            ("cli/vault/VaultListCommand.cpp", '"cli/rest/GroupRestClient.h"'),
            ("cli/query/QueryAccountsCommand.cpp", '"cli/auth/CredentialServiceImpl.h"'),
            ("cli/rest/UriBuilder.cpp", '"cli/storage/StoredCredential.h"'),
            ("cli/storage/StorageEngine.cpp", '"cli/platform/Signals.h"'),
            ("cli/OrvaneCLI.cpp", '"cli/storage/StorageEngine.h"'),
            ("cli/rest/HttpClient.cpp", '"UriBuilder.h"'),
            ("cli/rest/HttpClient.cpp", '"cli/BuildSettings.h"'),
            ("norix/spi/ContractService.h", '"norix/commons/Text.h"'),
            ("norix/restcontract/Link.h", '"norix/marshalling/JsonWriter.h"'),
            ("servicecontract/model/vault/VaultRecord.h", '"norix/spi/ContractService.h"'),
        ]:
            with self.subTest(path=path, include=include):
                self.setUp()
                self.plant(path, "#include " + include)
                self.assertEqual(check_layers.check(self.src), [])


if __name__ == "__main__":
    unittest.main()
