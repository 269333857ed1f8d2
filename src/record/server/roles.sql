-- SPDX-License-Identifier: GPL-3.0-or-later
-- Roles for Velmora's results on a lab server. Run after schema.sql, as the
-- database's owner:  psql -d velmora -f roles.sql
--
-- velmora_student: what the student machines log in as (through a login role
--   that is a member of it). It may only insert results. ON CONFLICT (id) DO
--   NOTHING, which makes a resend harmless, needs SELECT on the conflict
--   columns: those id columns, and nothing else, may be read.
-- velmora_teacher: may read everything, change nothing.
--
-- Passwords are not Velmora's business: give the login roles peer, Kerberos
-- or certificate authentication in pg_hba.conf, or a password in each
-- machine's libpq password file (~/.pgpass) or service file.

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'velmora_student') THEN
        CREATE ROLE velmora_student NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'velmora_teacher') THEN
        CREATE ROLE velmora_teacher NOLOGIN;
    END IF;
END
$$;

REVOKE ALL ON ALL TABLES IN SCHEMA velmora FROM PUBLIC, velmora_student, velmora_teacher;
GRANT USAGE ON SCHEMA velmora TO velmora_student, velmora_teacher;

GRANT INSERT ON velmora.attempt_starts, velmora.graded_supplies, velmora.attempt_ends, velmora.attempt_names
    TO velmora_student;
GRANT SELECT (id) ON velmora.attempt_starts TO velmora_student;
GRANT SELECT (attempt_id, problem) ON velmora.graded_supplies TO velmora_student;
GRANT SELECT (attempt_id) ON velmora.attempt_ends, velmora.attempt_names TO velmora_student;

GRANT SELECT ON ALL TABLES IN SCHEMA velmora TO velmora_teacher;

-- Login roles, for example (one shared role for the lab's machines, one per teacher):
--   CREATE ROLE lab_machines LOGIN IN ROLE velmora_student;
--   CREATE ROLE ms_meyer LOGIN IN ROLE velmora_teacher;
